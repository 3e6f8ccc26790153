/*
 * Serves every text of the main table from one current column. The first query loads the table
 * and, if no language is set, takes the system's. `LoadLanguage` moves the column, and `Refresh`
 * then makes the registered labels look their texts up again.
 */
#include "frame/localization/MyLocalizationManager.h"

#include "frame/FeatureHooks.h"
#include "frame/device/DeviceQueries.h"
#include "frame/localization/Languages.h"
#include "frame/localization/MyCSV.h"
#include "frame/localization/MyLocalization.h"
#include "platform/Log.h"
#include "platform/codec/Strings.h"
#include "platform/storage/Prefs.h"
#include "platform/storage/Resources.h"

namespace zarnok {
namespace {

using ELanguage = MyLocalizationManager::ELanguage;

/// This credit belongs to the pixel-perfect display and shows only while that is on.
constexpr std::string_view kPixelPerfectCredit = "\nPia Rasterfeld";

// Both parts leave out the first column, so a position in `languages` is also the position of that
// language's text in each row.
struct StringTable {
    MyCSV::Row languages;
    MyCSV::Table rows;
};

// `NONE` means that no language has been set yet; `EnsureLanguage` tests for it.
ELanguage currentLanguage = ELanguage::NONE;
std::size_t currentColumn = 0;
std::vector<Ref<MyLocalization>> labels;

// A file that fails to load gives a warning and the empty text, so callers need no error path.
std::string LoadResource(std::string_view path)
{
    Result<std::string> text = resources::LoadText(path);
    if (text)
        return std::move(*text);
    Warn("{}", text.error().message);
    return {};
}

const StringTable& Table()
{
    // Read once and then kept, so a change of language only needs another column.
    static const StringTable table = [] {
        const std::string text = LoadResource("Configs/LOCALIZATION");
        const MyCSV::Row header = MyCSV::DeserializeByCell(text.substr(0, text.find_first_of("\r\n")));
        // Skipping one cell is valid even for an empty file, as a parsed line has at least one.
        // From the header "KEY,English,French" come the names English and French, so French is
        // column 1.
        return StringTable{{header.begin() + 1, header.end()}, MyCSV::DeserializeByRowAndRowName(text)};
    }();
    return table;
}

/// The key itself when the table lacks it; the first column's text when the column lacks it.
std::string TextIn(std::string_view key, std::size_t column)
{
    const auto found = Table().rows.find(key);
    // A row that holds nothing but its key counts as missing.
    if (found == Table().rows.end() || found->second.empty())
        return std::string(key);
    const MyCSV::Row& texts = found->second;
    return column < texts.size() ? texts[column] : texts.front();
}

void EnsureLanguage()
{
    // `LoadLanguage` also saves its choice, so even a first lookup can write the preferences.
    if (currentLanguage == ELanguage::NONE)
        MyLocalizationManager::LoadLanguage(DetectLanguage().language);
}

// Translates the key behind the first marker in a word and keeps what stands before and after it.
// A word without the marker comes back unchanged.
std::string LocalizeWord(std::string_view word, std::string_view marker)
{
    const std::size_t start = word.find(marker);
    if (start == std::string_view::npos)
        return std::string(word);
    const std::string_view rest = word.substr(start + marker.size());
    std::size_t length = rest.find("</color>");
    // Without a closing colour tag the key runs to the end, less one comma or full stop: with the
    // marker "@", "@gold." looks up "gold" and keeps the ".".
    if (length == std::string_view::npos)
        length = rest.size() - (rest.ends_with(',') || rest.ends_with('.') ? 1 : 0);
    return fmt::format("{}{}{}", word.substr(0, start), MyLocalizationManager::LoadKey(rest.substr(0, length)),
                       rest.substr(length));
}

} // namespace

std::string MyLocalizationManager::LoadKey(std::string_view key)
{
    EnsureLanguage();
    return TextIn(key, currentColumn);
}

std::string MyLocalizationManager::LoadKeyInSystemLanguage(std::string_view key)
{
    const MyCSV::Row& names = Table().languages;
    // Leaves the current language alone. A name missing from the header gives the index past the
    // last name, for which `TextIn` takes the first column unless the row is longer than the
    // header.
    return TextIn(key, std::ranges::find(names, LanguageName(DetectLanguage().language)) - names.begin());
}

bool MyLocalizationManager::CheckKey(std::string_view key)
{
    EnsureLanguage();
    // Asks the table itself, since `LoadKey` answers an unknown key with the key and so can't
    // tell.
    return Table().rows.contains(key);
}

std::string MyLocalizationManager::LocalizeKeys(std::string_view input, std::string_view prefixLoc)
{
    std::string result;
    // A space follows each word, the last one too: "a b" becomes "a b ".
    for (const std::string& word : strings::Split(input, ' '))
        result += LocalizeWord(word, prefixLoc) + ' ';
    return result;
}

std::string MyLocalizationManager::GetCredits()
{
    std::string credits = LoadResource("Configs/CREDITS");
    if (hooks::Ask(hooks::isPixelPerfect, false))
        return credits;
    return strings::ReplaceAll(credits, kPixelPerfectCredit, "");
}

ELanguage MyLocalizationManager::Language()
{
    EnsureLanguage();
    return currentLanguage;
}

// Records and saves the language but does not move the column, so texts keep their language until
// `LoadLanguage`.
void MyLocalizationManager::SetLanguage(ELanguage language)
{
    currentLanguage = language;
    prefs::SetInt("Localization", static_cast<int>(language));
    prefs::Save();
}

void MyLocalizationManager::LoadLanguage(ELanguage language)
{
    const MyCSV::Row& names = Table().languages;
    // A language without a column keeps the former one, yet is still recorded as the current
    // language.
    if (const auto found = std::ranges::find(names, LanguageName(language)); found != names.end())
        currentColumn = found - names.begin();
    SetLanguage(language);
}

int MyLocalizationManager::LanguageIndex()
{
    EnsureLanguage();
    return static_cast<int>(currentColumn);
}

std::string_view MyLocalizationManager::LanguageName(ELanguage language)
{
    // The enum's value is the index, so the order must follow `ELanguage`, and a name must equal
    // its header cell to be found. A value past the end makes `at` throw.
    constexpr std::array kNames{"NONE",   "de_DE",   "en_US",  "es_ES",   "fr_FR",         "ja_JP",
                                "ko_KR",  "pt_PT",   "ru_RU",  "vi_VN",   "zh_CN",         "English",
                                "French", "Italian", "German", "Spanish", "Br_Portuguese", "Russian"};
    return kNames.at(static_cast<std::size_t>(language));
}

std::string MyLocalizationManager::LanguageCode()
{
    EnsureLanguage();
    return std::string(DetectLanguage().code);
}

std::string MyLocalizationManager::CountryCode()
{
    return CountryDetectorAndroid::GetCountryCode();
}

void MyLocalizationManager::Register(MyLocalization& label)
{
    // Labels never unregister, so the list would otherwise grow with every dialog.
    std::erase_if(labels, [](const auto& entry) { return !entry; });
    labels.emplace_back(&label);
}

void MyLocalizationManager::Unregister(MyLocalization& label)
{
    std::erase_if(labels, [&](const auto& entry) { return entry.get() == &label; });
}

void MyLocalizationManager::Refresh()
{
    for (const Ref<MyLocalization>& label : labels) {
        // Entries may have become empty since they were registered. Inactive labels are passed
        // over and keep their text until the next `Localize`.
        if (label && label->object().IsActiveInHierarchy())
            label->Localize();
    }
}

} // namespace zarnok
