#include "frame/config/GameConfigs.h"

#include "frame/device/TimeUtils.h"
#include "frame/localization/MyLocalizationManager.h"
#include "frame/utility/MyUtilities.h"
#include "platform/Log.h"
#include "platform/codec/Json.h"
#include "platform/codec/Strings.h"
#include "platform/device/Device.h"
#include "platform/device/Settings.h"
#include "platform/graphics/Screen.h"
#include "platform/storage/Files.h"

#include <utf8cpp/utf8.h>

#include <algorithm>

namespace zarnok {
namespace {

constexpr int kReminderCount = 7;

Error Malformed(std::string_view key)
{
    return {fmt::format("\"{}\" is missing or malformed in the game configuration", key)};
}

/// Drops what the notification shade may be unable to draw.
std::string ReplaceEmoji(std::string_view text)
{
    constexpr char32_t kFirstDropped = 50'000;
    std::string valid;
    utf8::replace_invalid(text.begin(), text.end(), std::back_inserter(valid));
    std::string result;
    for (auto next = valid.begin(); next != valid.end();) {
        if (const char32_t letter = utf8::unchecked::next(next); letter < kFirstDropped)
            utf8::unchecked::append(letter, std::back_inserter(result));
    }
    return result;
}

/// Reads an entry such as "2-d-18:43:00". Every unit but "h" means days.
std::optional<GameConfigs::LocalNotificationData> ParseReminder(std::string_view entry)
{
    const std::vector<std::string> parts = strings::Split(entry, '-');
    if (parts.size() < 3)
        return std::nullopt;
    const std::optional<int> count = strings::ParseInt(parts[0]);
    const auto time = MyUtilities::ConvertStringToArrayInt(parts[2], ':');
    if (!count || !time || time->size() < 3)
        return std::nullopt;
    const std::int64_t unit = parts[1] == "h" ? 3'600 : 86'400;
    return {{.delay = *count * unit, .hour = (*time)[0], .minute = (*time)[1], .second = (*time)[2]}};
}

} // namespace

std::string GameConfigs::LocalNotificationData::Log() const
{
    const auto local = [](WallClock::Time time) {
        const DateTime date = MyTime::ToLocalTime(std::chrono::floor<std::chrono::milliseconds>(time));
        return TimeUtils::ParseFormat(date, "dd/MM/yyyy HH:mm:ss");
    };
    return fmt::format("\n - TITLE  : {}\n - CONTENT: {}\n - DELAY  : {}\n - HOUR   : {}\n - MINUTE : {}"
                       "\n - SECOND : {}\n - CURRENT: {}\n - NEXT   : {}",
                       title, content, delay, hour, minute, second, local(WallClock::Now()), local(scheduledTime));
}

void GameConfigs::LoadConfig(std::string_view document)
{
    if (const std::optional<Json> parsed = json::ParseObject(document)) {
        Dictionary dictionary;
        for (const auto& [key, value] : parsed->items())
            dictionary[key] = json::AsString(value).value_or("");
        if (const Status loaded = LoadValues(dictionary); !loaded) {
            Warn("{}", loaded.error().message);
            return;
        }
    }
    configLoaded = true;
    GameClientVersion = internalGetClientVersion();
}

Status GameConfigs::LoadValues(const Dictionary& dictionary)
{
    const auto value = [&](std::string_view key) { return GetValue(key, dictionary); };
    gameKey = settings::GetString("gameKey");
    gameAlias = value("gameAlias");
    gameName = value("gameName");

    const std::optional<int> indexVersion = strings::ParseInt(value("cifVersion"));
    if (!indexVersion)
        return Malformed("cifVersion");
    cifVersion = *indexVersion;

    const auto addresses = MyUtilities::ConvertStringToArrayUInt(value("hiscoreAddress"), ',');
    if (!addresses)
        return Malformed("hiscoreAddress");
    hiScoreAddress = *addresses;
    isDecimal = value("hiscoreDecimal") == "1";
    isShort = value("hiscoreIsShort") == "1";

    romLanguages = strings::Split(value("selectedRomLanguages"), ',');
    romNames = strings::Split(value("selectedRomName"), ',');
    ChooseRom();

    BroltAds_GameID_Android = value("BroltAds_GameID_Android");
    BroltAds_Banner_PlacementID = value("BroltAds_Banner_PlacementID");
    BroltAds_GameID_Android_COPPA = value("BroltAds_GameID_Android_COPPA");
    BroltAds_Banner_PlacementID_COPPA = value("BroltAds_Banner_PlacementID_COPPA");
    xpromo_router = value("XPromo_Router");
    if (dictionary.contains("dynamicStartButton"))
        LoadDynamicStartButton(dictionary);

    LoadNotificationConfigs(dictionary);
    GameCode = value("GameCode");
    const std::optional<std::int64_t> port = value("Port").empty() ? 0 : strings::ParseInt64(value("Port"));
    if (!port || !std::in_range<std::uint32_t>(*port))
        return Malformed("Port");
    Port = static_cast<std::uint32_t>(*port);
    return Ok;
}

// A player who has not chosen a ROM language gets the system's, if the bundle has a ROM in it.
void GameConfigs::ChooseRom()
{
    if (romLanguages.size() >= 2 && romNames.size() == romLanguages.size() && ROMLanguageCode() == "EN") {
        const std::string system = strings::ToUpper(MyLocalizationManager::LanguageCode());
        if (std::ranges::find(romLanguages, system, strings::ToUpper) != romLanguages.end())
            SetROMLanguageCode(system);
    }
    selectedRomName = "ROMs/R_" + ROMLanguageCode();
}

void GameConfigs::LoadDynamicStartButton(const Dictionary& dictionary)
{
    useDynamicStartButton = false;
    actionModeList.clear();
    const std::optional<int> enabled = strings::ParseInt(GetValue("dynamicStartButton", dictionary));
    const std::optional<int> address = strings::ParseInt(GetValue("gameModeAddress", dictionary));
    if (!enabled || !address)
        return;
    gameModeAddress = *address;

    std::vector<int> modes;
    for (const std::string& item : strings::Split(GetValue("actionModeList", dictionary), ';')) {
        if (const std::optional<int> mode = strings::ParseInt(item))
            modes.push_back(*mode);
        else if (!item.empty())
            return;
    }
    useDynamicStartButton = *enabled > 0;
    actionModeList = std::move(modes);
}

void GameConfigs::LoadNotificationConfigs(const Dictionary& dictionary)
{
    localNotificationData.clear();
    for (int number = 1; number <= kReminderCount; ++number) {
        const std::string key = fmt::format("local_notification_{}", number);
        std::optional<LocalNotificationData> reminder = ParseReminder(GetValue(key, dictionary));
        if (!reminder) {
            Warn("the reminder \"{}\" is malformed and was skipped", key);
            continue;
        }
        reminder->title = device::App().productName;
        reminder->content = ReplaceEmoji(LoadKey(fmt::format("_LOCAL_NOTIFICATION_{}", number)));
        localNotificationData.push_back(std::move(*reminder));
    }
}

int GameConfigs::internalGetClientVersion()
{
    return strings::ParseInt(strings::ReplaceAll(device::App().version, ".", "")).value_or(0);
}

std::filesystem::path GameConfigs::SETTING_PATH()
{
    return files::DataFolder() / "Settings";
}

std::filesystem::path GameConfigs::DOWNLOAD_PATH()
{
    return files::DataFolder() / "Downloads";
}

std::string GameConfigs::GetLanguage(std::string_view languageCode, bool toUpper)
{
    static const Dictionary names{{"??", "????"},     {"es", "Español "}, {"eu", "European"},
                                  {"fr", "Français"}, {"de", "Deutsch "}, {"jp", "Japanese"}};
    const auto found = names.find(strings::ToLower(languageCode));
    const std::string name = found == names.end() ? "English" : found->second;
    return toUpper ? strings::ToUpper(name) : name;
}

std::string GameConfigs::GetValue(std::string_view key, const Dictionary& dictionary)
{
    const auto found = dictionary.find(key);
    return found == dictionary.end() ? "" : found->second;
}

int GameConfigs::FindKeyOccurence(std::string_view keyword, const Dictionary& dictionary)
{
    return static_cast<int>(
        std::ranges::count_if(dictionary, [&](const auto& entry) { return strings::Contains(entry.first, keyword); }));
}

std::string GameConfigs::Fill2Digits(int number)
{
    return fmt::format("{:02}", number);
}

float GameConfigs::GetScreenSize()
{
    const float dotsPerInch = device::DotsPerInch();
    return screen::Size().Length() / (dotsPerInch > 0 ? dotsPerInch : 96);
}

} // namespace zarnok
