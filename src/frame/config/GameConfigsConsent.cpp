#include "backend/AccountManager.h"
#include "frame/config/GameConfigs.h"
#include "frame/device/DeviceQueries.h"
#include "platform/Log.h"
#include "platform/codec/Json.h"
#include "platform/codec/Strings.h"
#include "services/consent/AgeGateSceneTest.h"

namespace zarnok {
namespace {

using CountryType = GameConfigs::TYPE_COUNTRY_INDEX;

constexpr std::string_view strRegionTypeConsent = "consent";
constexpr std::string_view strRegionTypeCOPPA = "coppa";
constexpr std::string_view strRegionTypeCCPA = "ccpa";

struct CountryEntry {
    std::string id;
    std::string type;
    int age = 0;
    int overAge = 0;
};

std::optional<CountryEntry> ParseEntry(const Json& entry)
{
    const std::optional<std::string> id = json::FindString(entry, "id");
    const std::optional<std::string> type = json::FindString(entry, "type");
    const std::optional<int> age = json::FindInt(entry, "age");
    const std::optional<int> overAge = type == strRegionTypeCCPA ? json::FindInt(entry, "overAge") : age;
    if (!id || !type || !age || !overAge || *age < 0 || *overAge < 0)
        return std::nullopt;
    return CountryEntry{strings::ToLower(*id), *type, *age, *overAge};
}

std::optional<std::vector<CountryEntry>> ParseCountryIndex(std::string_view text)
{
    const Json document = json::Parse(text).value_or(Json());
    const Json& countries = json::Member(document, "countries");
    if (!countries.is_array())
        return std::nullopt;
    std::vector<CountryEntry> entries;
    for (const Json& country : countries) {
        std::optional<CountryEntry> entry = ParseEntry(country);
        if (!entry)
            return std::nullopt;
        entries.push_back(std::move(*entry));
    }
    return entries;
}

std::optional<CountryType> TypeOf(std::string_view word)
{
    if (word == strRegionTypeConsent)
        return CountryType::gdpr;
    if (word == strRegionTypeCOPPA)
        return CountryType::coppa;
    if (word == strRegionTypeCCPA)
        return CountryType::ccpa;
    return std::nullopt;
}

/// A word that is no region type leaves the country's type as it was, which a publisher would hardly notice otherwise.
void ReportUnknownTypes(const std::vector<CountryEntry>& entries)
{
    std::map<std::string, std::vector<std::string>> countriesByWord;
    for (const CountryEntry& entry : entries)
        if (entry.id != "default" && !TypeOf(entry.type))
            countriesByWord[entry.type].push_back(entry.id);
    for (const auto& [word, countries] : countriesByWord)
        Warn("the country index gives {} the type \"{}\", which is none of \"{}\", \"{}\" and \"{}\": their type "
             "stays as it was",
             fmt::join(countries, ", "), word, strRegionTypeConsent, strRegionTypeCOPPA, strRegionTypeCCPA);
}

void TakeRegion(const std::vector<CountryEntry>& entries, std::string_view country)
{
    for (const CountryEntry& entry : entries) {
        if (entry.id == "default") {
            GameConfigs::idDefaultType = entry.type;
            GameConfigs::idDefaultAge = entry.age;
        }
        if (entry.id == country) {
            GameConfigs::eCountryType = TypeOf(entry.type).value_or(GameConfigs::eCountryType);
            GameConfigs::userAgeGateUnderage = entry.age;
            GameConfigs::userAgeGateOverAge = entry.overAge;
            return;
        }
    }
    GameConfigs::eCountryType = CountryType::coppa;
    GameConfigs::userAgeGateUnderage = GameConfigs::userAgeGateOverAge = GameConfigs::idDefaultAge;
}

std::string DetectCountry()
{
    if (const AgeGateSceneTest* test = AgeGateSceneTest::instance(); test && test->forceTest)
        return test->countrycode;
    return strings::ToLower(CountryDetectorAndroid::GetCountryCode());
}

} // namespace

Status GameConfigs::UpdateCountryIndex(std::string_view country_regulations)
{
    isUpdateCountryIndexCompleted = true;
    const std::optional<std::vector<CountryEntry>> entries = ParseCountryIndex(country_regulations);
    if (!entries)
        return Error{"the country index is malformed"};
    ReportUnknownTypes(*entries);
    TakeRegion(*entries, strings::ToLower(CountryCode()));

    const bool sameRules = eCountryType == SavedCountryType() && userAgeGateUnderage == SavedLimitUnderAge() &&
                           userAgeGateOverAge == SavedLimitOverAge();
    if (CountryCode() != SavedCountryCode() || (CountryRefenrenceUpdated() && !sameRules)) {
        SetCountryRefenrenceUpdated(false);
        WithdrawConsent();
        SaveRegion();
    }
    return Ok;
}

bool GameConfigs::IsValidCountryIndex(std::string_view country_regulations)
{
    return ParseCountryIndex(country_regulations).has_value();
}

std::string GameConfigs::CountryCode()
{
    static std::string countryCode;
    if (countryCode.empty())
        countryCode = DetectCountry();
    return countryCode;
}

bool GameConfigs::HaveChangeRegion()
{
    const bool moved = !strings::EqualsIgnoreCase(DetectCountry(), SavedCountryCode());
    if (moved)
        WithdrawConsent();
    return moved;
}

CountryType GameConfigs::SavedCountryType()
{
    return static_cast<CountryType>(prefs::GetInt(KEY_SAVED_COUNTRY_TYPE, static_cast<int>(CountryType::coppa)));
}

void GameConfigs::SetSavedCountryType(CountryType type)
{
    prefs::SetInt(KEY_SAVED_COUNTRY_TYPE, static_cast<int>(type));
}

int GameConfigs::CountryReferenceVersion()
{
    const int stored = prefs::GetInt(KEY_COUNTRY_REFERENCE_VERSION, cifVersion);
    if (stored >= cifVersion)
        return stored;
    SetCountryReferenceVersion(cifVersion);
    return cifVersion;
}

void GameConfigs::SetConsentAccepted(bool accepted)
{
    if (accepted)
        SaveRegion();
    prefs::SetBool(KEY_CONSENT_ACCEPTED, accepted);
}

bool GameConfigs::CanPushNotify()
{
    return !AccountManager::IsUnderage() && ConsentAccepted();
}

GameConfigs::CONSENT_FLOW_VERSION GameConfigs::ConsentFlowVersion()
{
    return static_cast<CONSENT_FLOW_VERSION>(prefs::GetInt(KEY_CONSENT_FLOW_VERSION));
}

void GameConfigs::SetConsentFlowVersion(CONSENT_FLOW_VERSION version)
{
    if (version <= ConsentFlowVersion())
        return;
    prefs::SetInt(KEY_CONSENT_FLOW_VERSION, static_cast<int>(version));
    WithdrawConsent();
}

void GameConfigs::SetFirstLaunch(bool first)
{
    if (first == FirstLaunch())
        return;
    prefs::SetBool(KEY_FIRST_LAUNCH, first);
    prefs::Save();
}

void GameConfigs::SaveRegion()
{
    SetSavedCountryType(eCountryType);
    SetSavedCountryCode(CountryCode());
    SetSavedLimitOverAge(userAgeGateOverAge);
    SetSavedLimitUnderAge(userAgeGateUnderage);
}

void GameConfigs::WithdrawConsent()
{
    SetConsentAccepted(false);
    SetIsAdTypeGeneric(true);
    SetIsAnonymousTracking(true);
}

} // namespace zarnok
