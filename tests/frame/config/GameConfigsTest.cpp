/*
 * Checks how GameConfigs reads its document, picks a ROM and keeps the player's consent in step
 * with the country rules, along with two small helpers, GameSettings and EnumParser. The
 * configuration is static and the consent is saved, so the steps inside a test act on what earlier
 * ones left, and their order matters. The consent tests compare the region in force with the one
 * saved at consent: where the two part, consent may be withdrawn.
 */
#include "frame/config/GameConfigs.h"

#include "frame/config/EnumCollection.h"
#include "frame/config/EnumParser.h"
#include "frame/config/GameSettings.h"
#include "platform/codec/Json.h"
#include "platform/device/Device.h"
#include "platform/device/Settings.h"
#include "platform/scene/World.h"
#include "platform/storage/Resources.h"
#include "services/consent/AgeGateSceneTest.h"

#include <gmock/gmock.h>

namespace zarnok {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using Type = GameConfigs::TYPE_COUNTRY_INDEX;

/// Loads the shipped document with these members replaced; null removes one.
void LoadWith(const Json& changes)
{
    Json document = *json::Parse(ConfigString::value);
    document.merge_patch(changes);
    GameConfigs::LoadConfig(document.dump());
}

TEST(GameConfigs, LoadsTheShippedDocument)
{
    device::SetAppInfo({.productName = "Zarnok 2", .version = "2.0.10"});
    // The settings have to be merged before the load, as their gameKey is expected to win over the
    // document's.
    settings::Merge({{"gameKey", "from-the-settings"}});

    GameConfigs::LoadConfig();

    EXPECT_TRUE(GameConfigs::configLoaded);
    EXPECT_EQ(GameConfigs::gameKey, "from-the-settings");
    EXPECT_EQ(GameConfigs::GameClientVersion, 2010);
    EXPECT_EQ(GameConfigs::selectedRomName, "ROMs/R_EN");
    EXPECT_EQ(GameConfigs::Port, 7782u);
    EXPECT_THAT(GameConfigs::hiScoreAddress, ElementsAre(16773014));
    ASSERT_EQ(GameConfigs::localNotificationData.size(), 7u);
    // Text keys begin with an underscore, so a text that still does was not translated.
    const auto text = testing::Not(testing::StartsWith("_"));
    EXPECT_THAT(GameConfigs::localNotificationData.front(), FieldsAre("Zarnok 2", text, 3'600, 18, 21, 0, testing::_));
    EXPECT_THAT(GameConfigs::localNotificationData.back(),
                FieldsAre("Zarnok 2", text, 2'937'600, 18, 18, 0, testing::_));
}

TEST(GameConfigs, StopsAtAMalformedRequiredValue)
{
    // One value is missing, one list has a negative item and one number is negative. Each is
    // enough to leave configLoaded false.
    for (const Json& change : {Json{{"cifVersion", nullptr}}, Json{{"hiscoreAddress", "1,-2"}}, Json{{"Port", "-1"}}}) {
        LoadWith(change);
        EXPECT_FALSE(GameConfigs::configLoaded) << change;
        EXPECT_EQ(GameConfigs::gameName, "Zarnok 2");
    }
}

TEST(GameConfigs, ToleratesMalformedOptionalValues)
{
    device::SetAppInfo({.version = "1.0.0b"});
    // Empty items in a list are skipped, and a missing Port becomes 0, although a malformed one
    // stops the load. The version 1.0.0b, which is not purely numeric, gives 0 where 2.0.10 gave
    // 2010.
    LoadWith({{"actionModeList", "3;;4"}, {"Port", nullptr}});
    EXPECT_THAT(GameConfigs::actionModeList, ElementsAre(3, 4));
    EXPECT_EQ(GameConfigs::Port, 0u);
    EXPECT_EQ(GameConfigs::GameClientVersion, 0);

    // One unreadable item discards the whole list, including the valid 3, and turns the dynamic
    // start button off, but the load still succeeds.
    LoadWith({{"actionModeList", "3;x"}});
    EXPECT_TRUE(GameConfigs::configLoaded);
    EXPECT_FALSE(GameConfigs::useDynamicStartButton);
    EXPECT_TRUE(GameConfigs::actionModeList.empty());
}

TEST(GameConfigs, ChoosesTheRomOfTheSystemLanguageUnlessAnotherWasChosen)
{
    setenv("ZARNOK_LANGUAGE", "fr", 1);
    LoadWith({{"selectedRomLanguages", "EN,fr"}});
    EXPECT_EQ(GameConfigs::selectedRomName, "ROMs/R_EN") << "there is only one ROM";

    // With two ROMs the language takes effect. The names A and B do not appear in the result,
    // which is built from the language code in upper case.
    const Json twoRoms{{"selectedRomLanguages", "EN,fr"}, {"selectedRomName", "A,B"}};
    LoadWith(twoRoms);
    EXPECT_EQ(GameConfigs::selectedRomName, "ROMs/R_FR");
    EXPECT_EQ(GameConfigs::ROMLanguageCode(), "FR");

    // A saved choice beats the system language, even though JP is not in the document's list.
    GameConfigs::SetROMLanguageCode("JP");
    LoadWith(twoRoms);
    EXPECT_EQ(GameConfigs::selectedRomName, "ROMs/R_JP");
}

TEST(GameConfigs, NamesRomLanguages)
{
    // The flag asks for upper case, which has to cover the Ñ too. The trailing space is part of
    // the name.
    EXPECT_EQ(GameConfigs::GetLanguage("ES", true), "ESPAÑOL ");
    EXPECT_EQ(GameConfigs::GetLanguage("xx"), "English");
    EXPECT_EQ(GameConfigs::GetLanguage("??"), "????");
}

// The age is given as text and overAge as a number, so both forms must be read.
constexpr auto kCalifornianIndex = R"({"countries": [{"id": "us", "type": "ccpa", "age": "13", "overAge": 16}]})";

auto Region()
{
    return std::tuple(GameConfigs::eCountryType, GameConfigs::userAgeGateUnderage, GameConfigs::userAgeGateOverAge);
}

auto SavedRegion()
{
    return std::tuple(GameConfigs::SavedCountryType(), GameConfigs::SavedLimitUnderAge(),
                      GameConfigs::SavedLimitOverAge());
}

// Sets all three values to the opposite of what IsConsentWithdrawn looks for, so that a withdrawal
// which resets just some of them is noticed.
void AcceptEverything()
{
    GameConfigs::SetConsentAccepted(true);
    GameConfigs::SetIsAdTypeGeneric(false);
    GameConfigs::SetIsAnonymousTracking(false);
}

bool IsConsentWithdrawn()
{
    return !GameConfigs::ConsentAccepted() && GameConfigs::IsAdTypeGeneric() && GameConfigs::IsAnonymousTracking();
}

TEST(Consent, TheCountryIndexGivesTheRegion)
{
    // An empty list gives coppa with 13 and 13. Without overAge the age serves as both limits, so
    // 15 gives 15 and 15. In the last case no entry matches us: the one for de is ignored, and the
    // default entry supplies the age 16 but not its type.
    const std::pair<std::string, std::tuple<Type, int, int>> cases[] = {
        {*resources::LoadText("Configs/country_regulation"), {Type::ccpa, 13, 16}},
        {R"({"countries": []})", {Type::coppa, 13, 13}},
        {R"({"countries": [{"id": "US", "type": "consent", "age": 15}]})", {Type::gdpr, 15, 15}},
        {R"({"countries": [{"id": "us", "type": "legal", "age": 14}]})", {Type::gdpr, 14, 14}},
        {R"({"countries": [{"id": "de", "type": "coppa", "age": 9}, {"id": "Default", "type": "consent", "age": 16}]})",
         {Type::coppa, 16, 16}}};
    // The cases share one static state, so each index must fully replace the region of the one
    // before.
    for (const auto& [index, region] : cases) {
        EXPECT_TRUE(GameConfigs::UpdateCountryIndex(index));
        EXPECT_EQ(Region(), region) << index;
    }
}

TEST(Consent, AnEntryOfAnUnknownTypeIsReported)
{
    // The index must be accepted in spite of the warnings; an unknown type is reported, not
    // refused.
    const auto warnings = [](const std::string& index) {
        testing::internal::CaptureStderr();
        EXPECT_TRUE(GameConfigs::UpdateCountryIndex(index));
        return testing::internal::GetCapturedStderr();
    };
    EXPECT_EQ(warnings(*resources::LoadText("Configs/country_regulation")), "");

    const std::string reported = warnings(R"({"countries": [{"id": "default", "type": "legal", "age": 13},
        {"id": "FR", "type": "gdpr", "age": 15}, {"id": "de", "type": "gdpr", "age": 16},
        {"id": "us", "type": "legal", "age": 14}]})");
    // Countries with the same wrong type share one message, in the order of the index and in lower
    // case.
    EXPECT_THAT(reported, testing::HasSubstr(R"(gives fr, de the type "gdpr", which is none of "consent")"));
    EXPECT_THAT(reported, testing::HasSubstr(R"(gives us the type "legal")"));
    // The default entry may say legal without a warning, whereas us may not.
    EXPECT_THAT(reported, testing::Not(testing::HasSubstr("default")));
}

TEST(Consent, AMalformedIndexChangesNothingButStillCompletes)
{
    ASSERT_TRUE(GameConfigs::UpdateCountryIndex(kCalifornianIndex));
    AcceptEverything();
    // With this flag set, an index with other rules would withdraw consent, so consent that
    // survives shows that the index was not applied.
    GameConfigs::SetCountryRefenrenceUpdated(true);

    // A ccpa entry needs overAge, an age must be a number, and every entry needs an id. The last
    // index has a valid entry for us, but the broken one after it spoils the whole.
    for (const char* index : {"", "{}", R"({"countries": [{"id": "us", "type": "ccpa", "age": 9}]})",
                              R"({"countries": [{"id": "us", "type": "coppa", "age": "nine"}]})",
                              R"({"countries": [{"id": "us", "type": "coppa", "age": 9}, {"type": "coppa"}]})"}) {
        // Cleared in each round so that a true value below comes from this very call.
        GameConfigs::isUpdateCountryIndexCompleted = false;
        EXPECT_FALSE(GameConfigs::UpdateCountryIndex(index)) << index;
        EXPECT_TRUE(GameConfigs::isUpdateCountryIndexCompleted);
        EXPECT_EQ(Region(), std::tuple(Type::ccpa, 13, 16));
        EXPECT_TRUE(GameConfigs::ConsentAccepted());
    }
}

TEST(Consent, GivenBeforeTheIndexWasReadItSavesTheDefaultLimits)
{
    GameConfigs::SetConsentAccepted(true);

    EXPECT_EQ(SavedRegion(), std::tuple(Type::coppa, 13, 13));
    EXPECT_EQ(GameConfigs::SavedCountryCode(), "us");
}

TEST(Consent, OtherRulesWithdrawItOnlyWhenTheIndexIsNew)
{
    AcceptEverything();
    // Consent was saved with coppa, 13 and 13, and the index says ccpa, 13 and 16. The rules
    // differ, but the index is not marked as new, so consent stays.
    ASSERT_TRUE(GameConfigs::UpdateCountryIndex(kCalifornianIndex));
    EXPECT_TRUE(GameConfigs::ConsentAccepted());

    // Now the same index counts as new: consent goes, the saved region catches up and the mark is
    // used up.
    GameConfigs::SetCountryRefenrenceUpdated(true);
    ASSERT_TRUE(GameConfigs::UpdateCountryIndex(kCalifornianIndex));
    EXPECT_TRUE(IsConsentWithdrawn());
    EXPECT_EQ(SavedRegion(), std::tuple(Type::ccpa, 13, 16));
    EXPECT_FALSE(GameConfigs::CountryRefenrenceUpdated());

    AcceptEverything();
    GameConfigs::SetCountryRefenrenceUpdated(true);
    ASSERT_TRUE(GameConfigs::UpdateCountryIndex(kCalifornianIndex));
    EXPECT_TRUE(GameConfigs::ConsentAccepted()) << "the new index says the same";
}

TEST(Consent, AMoveToAnotherCountryWithdrawsIt)
{
    AcceptEverything();
    EXPECT_FALSE(GameConfigs::HaveChangeRegion());
    EXPECT_TRUE(GameConfigs::ConsentAccepted());

    // The component overrides the device's country while forceTest is set.
    auto& developerOverride = World::CreateRoot("Test").Add<AgeGateSceneTest>();
    developerOverride.forceTest = true;
    developerOverride.countrycode = "de";
    EXPECT_TRUE(GameConfigs::HaveChangeRegion());
    EXPECT_TRUE(IsConsentWithdrawn());

    AcceptEverything();
    // This time the saved country is what differs. The index update must notice it without a call
    // to HaveChangeRegion and then save us.
    GameConfigs::SetSavedCountryCode("fr");
    ASSERT_TRUE(GameConfigs::UpdateCountryIndex(kCalifornianIndex));
    EXPECT_TRUE(IsConsentWithdrawn());
    EXPECT_EQ(GameConfigs::SavedCountryCode(), "us");
}

TEST(Consent, VersionsOnlyRise)
{
    using Flow = GameConfigs::CONSENT_FLOW_VERSION;
    AcceptEverything();
    // The value is stored the other way round: 1 stands for ads that are not generic.
    EXPECT_EQ(prefs::GetInt("KEY_AD_TYPE_SELECTION"), 1);
    GameConfigs::SetConsentFlowVersion(Flow::NEW_ATT);
    EXPECT_TRUE(IsConsentWithdrawn());

    AcceptEverything();
    // An attempt to go back. Had it lowered the version, the next line would be a rise and would
    // withdraw consent.
    GameConfigs::SetConsentFlowVersion(Flow::NEW);
    GameConfigs::SetConsentFlowVersion(Flow::NEW_ATT);
    EXPECT_TRUE(GameConfigs::ConsentAccepted());

    GameConfigs::LoadConfig();
    // The document already brought version 3, so 2 is ignored.
    GameConfigs::SetCountryReferenceVersion(2);
    EXPECT_EQ(GameConfigs::CountryReferenceVersion(), 3);
    EXPECT_EQ(prefs::GetInt("KEY_COUNTRY_REFERENCE_VERSION"), 3);
}

TEST(GameSettings, StayUsableAfterADamagedText)
{
    // Valid JSON, but an array, which cannot be indexed by name. Loading must leave an object
    // behind for the next line to work.
    prefs::SetString("GameSetting", "[1]");
    GameSettings::LoadSettings();
    GameSettings::Data["X"] = 0;
    GameSettings::SaveSettings();

    EXPECT_EQ(prefs::GetString("GameSetting"), R"({"X":0})");
}

TEST(EnumParser, KnowsANameInAnyCaseOnceItWasSpelledRight)
{
    using enum EnumCollection::SubscribedTopic;
    const auto parse = [](const char* key) { return EnumParser::ConvertToEnum({Under_13, App_Version}, key); };

    // The order of these three lines matters: the converter remembers a name once it has matched
    // exactly, and from then on finds it in any case.
    EXPECT_EQ(parse("app_version"), std::nullopt);
    EXPECT_EQ(parse("App_Version"), App_Version);
    EXPECT_EQ(parse("app_version"), App_Version);
}

} // namespace
} // namespace zarnok
