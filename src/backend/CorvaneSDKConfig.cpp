/*
 * Fetches the configuration that lives outside the app: game settings, controller presets, the
 * legal and country indexes, and the verdict on forced updates. CheckForUpdateLegal drives the
 * longest path, in which ReadLegalIndex compares versions and then either downloads a country
 * index or applies a local one. The index shipped with the app is the fallback when an answer or a
 * stored file is unusable. Versions and update flags are kept in GameConfigs, so the order in
 * which they are set decides what the next start does.
 */
#include "backend/CorvaneSDK.h"
#include "frame/config/GameConfigs.h"
#include "platform/Log.h"
#include "platform/device/Device.h"
#include "platform/storage/Files.h"
#include "platform/storage/Resources.h"
#include "services/web_views/WebviewManager.h"

namespace zarnok {
namespace {

files::Path LegalFile(std::string_view name)
{
    return GameConfigs::DOWNLOAD_PATH() / "Legal-CountryIndex" / name;
}

files::Path CountryIndexFile()
{
    return LegalFile("country_regulation.txt");
}

bool Store(const files::Path& path, std::string_view text)
{
    // A failed write is logged and reported as false. Callers that ignore the result carry on with
    // the text they have in memory.
    const auto written = files::Replace(path, text);
    if (!written)
        Warn("{}", written.error().message);
    return static_cast<bool>(written);
}

std::string ShippedCountryIndex()
{
    const auto text = resources::LoadText("Configs/country_regulation");
    return text ? *text : std::string();
}

void ApplyCountryIndex(std::string_view text)
{
    if (const auto applied = GameConfigs::UpdateCountryIndex(text); !applied)
        Warn("{}", applied.error().message);
}

/// For a legal index that announces no newer country index than the one in use.
void ApplyLocalCountryIndex(int announcedVersion)
{
    const int version = GameConfigs::CountryReferenceVersion();
    // With version 7 in use, 5 last stored and 6 announced, the file on disk is older than the
    // shipped index and gets replaced. If 7 is announced, or 7 was last stored, a valid file
    // stays.
    const bool shippedIsNewer = announcedVersion != version && version != GameConfigs::LastCountryReferenceVersion();
    auto text = files::Read(CountryIndexFile());
    // The test for a missing file comes first because the last one reads the text.
    if (!text || shippedIsNewer || !GameConfigs::IsValidCountryIndex(*text)) {
        text = ShippedCountryIndex();
        Store(CountryIndexFile(), *text);
        GameConfigs::SetLastCountryReferenceVersion(version);
        // Raised only when the shipped index replaces the file, and lowered again after
        // ApplyCountryIndex below, so the flag is up just while the index is applied.
        GameConfigs::SetCountryRefenrenceUpdated(true);
    }
    ApplyCountryIndex(*text);
    GameConfigs::SetCountryRefenrenceUpdated(false);
}

} // namespace

void CorvaneSDK::DownloadGameConfigFromServer()
{
    http::Send(this, http::Get(BASE_CONFIG_URL + "config.txt"), [this](const http::Response& response) {
        // Without an answer, the regions and title from an earlier download stay in use.
        if (response)
            ReadGameConfig(response.body);
    });
}

void CorvaneSDK::ReadGameConfig(std::string_view text)
{
    // Cleared before parsing, so regions from two downloads never mix. A text that does not parse
    // leaves the list empty, and the next GetUnderAgeAdBlockedRegions asks again; the title keeps
    // its old value.
    _adBlockedRegions.clear();
    const auto document = json::ParseObject(text);
    if (!document)
        return;
    for (const Json& region : json::Array(*document, "RESPONSE"))
        _adBlockedRegions.push_back(json::GetString(region, "country"));
    const Json& configuration = json::Member(*document, "configuration");
    _gameTitle = json::GetString(configuration, "uselocalname") == "1" ? device::App().productName
                                                                       : json::GetString(configuration, "name");
}

const std::vector<std::string>& CorvaneSDK::GetUnderAgeAdBlockedRegions()
{
    if (_adBlockedRegions.empty())
        DownloadGameConfigFromServer();
    // The download ends later, so the first caller usually gets an empty list. The reference is to
    // the member itself, whose contents change when an answer is read.
    return _adBlockedRegions;
}

const std::string& CorvaneSDK::GetGameTitle()
{
    if (_gameTitle.empty())
        DownloadGameConfigFromServer();
    return _gameTitle;
}

void CorvaneSDK::DownloadControllerMappingFromServer()
{
    http::Send(this, http::Get(BASE_CONFIG_URL + "controller_mapping.txt"), [](const http::Response& response) {
        const auto presets = response ? json::ParseObject(response.body) : std::nullopt;
        // The presets are checked before the file is replaced, so an error page or a cut-off
        // answer cannot overwrite a usable mapping.
        if (presets && json::Member(*presets, "Android").is_object())
            Store(GameConfigs::SETTING_PATH() / "updated_controller_mapping.txt", response.body);
    });
}

void CorvaneSDK::CheckForUpdateLegal(std::function<void()> onDone, std::function<void()> onError)
{
    http::Send(this, http::Get(WebviewManager::LinkLegalFeedIndex()), [=, this](const http::Response& response) {
        const bool understood = response && ReadLegalIndex(response.body);
        if (!understood)
            ApplyCountryIndex(ShippedCountryIndex());
        // One of the two callbacks is chosen, and an empty one is skipped. onDone means that the
        // legal index was read; a country index download that it started may still be running.
        if (const auto& report = understood ? onDone : onError)
            report();
    });
}

bool CorvaneSDK::ReadLegalIndex(const std::string& text)
{
    const auto index = json::ParseObject(text).value_or(Json());
    const auto legalVersion = json::FindInt(index, "L");
    if (!legalVersion)
        return false;
    // Any difference counts, not just a higher number: with 4 stored, both 5 and 3 reset the
    // consent. This happens before the country version is looked up, so it holds even when a
    // missing "C" makes the method return false.
    if (*legalVersion != GameConfigs::LegalReferenceVersion()) {
        GameConfigs::SetLegalReferenceVersion(*legalVersion);
        GameConfigs::SetLegalReferenceUpdated(true);
        GameConfigs::SetConsentAccepted(false);
    }

    const auto countryVersion = json::FindInt(index, "C");
    if (!countryVersion)
        return false;
    Store(LegalFile("legal.txt"), text);
    // With 3 in use, an announced 4 is downloaded, while 3 or 2 leads to the local index.
    if (GameConfigs::CountryReferenceVersion() < *countryVersion)
        DownloadCountryIndex(*countryVersion);
    else
        ApplyLocalCountryIndex(*countryVersion);
    return true;
}

void CorvaneSDK::DownloadCountryIndex(int version)
{
    http::Send(this, http::Get(WebviewManager::LinkCountryRegulationIndex()),
               [version](const http::Response& response) {
                   if (!response || !GameConfigs::IsValidCountryIndex(response.body)) {
                       // The stored file and both versions stay untouched here, so the same
                       // announcement leads to another download next time.
                       ApplyCountryIndex(ShippedCountryIndex());
                       GameConfigs::SetCountryRefenrenceUpdated(false);
                       return;
                   }
                   // An index that is not on disk for good, as when its folder could not be flushed, is fetched
                   // again at the next start.
                   if (Store(CountryIndexFile(), response.body)) {
                       GameConfigs::SetCountryReferenceVersion(version);
                       // Setting both versions to the same number keeps ApplyLocalCountryIndex
                       // from taking the shipped index for newer and overwriting this download.
                       GameConfigs::SetLastCountryReferenceVersion(version);
                   }
                   // Unlike in ApplyLocalCountryIndex, the flag stays up after the index has been
                   // applied.
                   GameConfigs::SetCountryRefenrenceUpdated(true);
                   ApplyCountryIndex(response.body);
               });
}

void CorvaneSDK::onCheckNewVersionAvaiable(int version, PlatformOS os, OnSucceed<ForceUpdateResponse> succeed,
                                           OnFailed failed)
{
    // The platform goes into the path as its enum number, so the order of PlatformOS must not
    // change: Android with version 12 ends in "force/3/12". Game credentials leave out the access
    // token, so the check works before a sign-in.
    const auto url = fmt::format("{}common/update/force/{}/{}", BASE_CLOUD_URL, static_cast<int>(os), version);
    Send({.request = http::Get(url), .credentials = Credentials::Game}, std::move(succeed), std::move(failed));
}

} // namespace zarnok
