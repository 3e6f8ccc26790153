/*
 * Plays the settings, support mail and game version screens the way a player would, and checks
 * what they show against what ends up in the preferences. A test usually sets region and age with
 * BePlayer first, then starts the app, then hands Drive a script of taps and expectations. Results
 * are read back from the stored state, from PrefsOnDisk for what truly reached the file. Storage
 * faults are injected only once the app is up, so that they hit the change under test and not the
 * start. The support mail and ad choice tests need no app and call the functions directly.
 */
#include "backend/AccountManager.h"
#include "emulator/picture/GraphicFilter.h"
#include "frame/EventManager.h"
#include "frame/GameManager.h"
#include "menus/settings/AdChoice.h"
#include "menus/settings/DialogSettings.h"
#include "menus/settings/SupportMail.h"
#include "platform/device/Device.h"
#include "platform/scene/World.h"
#include "platform/storage/Faults.h"
#include "services/consent/ConsentChoice.h"
#include "tests/support/TestApp.h"
#include "tests/support/TestServer.h"

namespace zarnok {
namespace {

using enum GameConfigs::TYPE_COUNTRY_INDEX;
using testing::ElementsAre;
using testing::HasSubstr;

// Chosen around the limits of 13 and 16 that BePlayer sets: 9 lies below both, 14 between them and
// 30 above both.
constexpr int kChild = 9, kTeenager = 14, kAdult = 30;

// Sets both age limits along with region and age, so that a test's result does not depend on
// limits that were in force before it.
void BePlayer(GameConfigs::TYPE_COUNTRY_INDEX region, int age)
{
    GameConfigs::SetSavedCountryType(region);
    GameConfigs::SetSavedLimitUnderAge(13);
    GameConfigs::SetSavedLimitOverAge(16);
    AccountManager::SetUserAge(age);
}

// Needs an open DialogSettings, since the result of Find is used unchecked. The names come in the
// order of the child objects, so a caller that compares with ElementsAre checks the order of the
// entries as well as their presence.
std::vector<std::string> ShownEntries()
{
    // Gives the dialog one frame to act on its configuration before its buttons are read.
    RunFrames(1);
    std::vector<std::string> names;
    for (const ui::Button* button : World::Find<DialogSettings>()->object().GetAllInChildren<ui::Button>())
        names.push_back(button->object().name);
    return names;
}

TEST(Settings, TheAdChoiceDependsOnRegionAndAge)
{
    // The second value is the youngest of the three ages that gets the choice. For ccpa it is 14,
    // so 9 is refused while 14 and 30 pass; 999 is above each age tried, so coppa never offers it.
    for (const auto& [region, youngest] : {std::pair{gdpr, kAdult}, std::pair{ccpa, kTeenager}, std::pair{coppa, 999}})
        for (const int age : {kChild, kTeenager, kAdult}) {
            BePlayer(region, age);
            EXPECT_EQ(AdChoice::IsOffered(), age >= youngest) << static_cast<int>(region) << ' ' << age;
        }
}

TEST(Settings, SomeEntriesAreForcedWhateverTheCallerLists)
{
    using enum EnumCollection::SettingsType;
    // An adult under gdpr is offered the ad choice, which is why BtnInterestBasedAds belongs in
    // the expected list although the caller does not name it.
    BePlayer(gdpr, kAdult);
    StartApp();
    // Four entries are asked for and seven buttons come out, so the list passed here is a request
    // and not the final word.
    GameManager::OpenDialog<DialogSettings>()->Preconfigure(nullptr, {}, "",
                                                            std::vector{Music, Invite, CloudSave, DeleteAllData});
    EXPECT_THAT(ShownEntries(), ElementsAre("BtnGooglePlus", "BtnSound", "BtnGraphicSettings", "BtnControlSettings",
                                            "BtnHelpCenter", "BtnInterestBasedAds", "Close"));
}

TEST(Settings, SoundOffSilencesTheMenuAndOnBringsItsMusicBack)
{
    StartApp("MainMenu");
    // Music may start some frames after the scene does. Waiting for it gives the last check its
    // meaning: there was music to bring back.
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(audio::CurrentMusic()); }));
    ASSERT_TRUE(Drive("tap BtnSettings\ntap BtnSound"));
    EXPECT_TRUE(audio::IsMusicMuted());
    ASSERT_TRUE(Drive("tap BtnSound"));
    EXPECT_FALSE(audio::IsMusicMuted());
    EXPECT_TRUE(audio::CurrentMusic());
}

TEST(Settings, AChangeThatCannotBeStoredIsToldAndNotShown)
{
    BePlayer(gdpr, kAdult);
    StartApp("MainMenu");
    ASSERT_TRUE(Drive("tap BtnSettings\nexpect text _SETTINGS_MUSIC_ON\nexpect text _SETTINGS_NOTIFICATION_ON"));
    // Taken after the app has settled and before the fault, so the comparison below covers the
    // whole file and not just the four settings that are tapped.
    const Json before = PrefsOnDisk();

    // A count of -1 keeps the fault going until it is replaced: this one call has to fail all four
    // changes below.
    files::InjectFault({.count = -1});
    // The error dialog has to be dismissed with BtnOK each time, or it would still be open when
    // the next entry is tapped.
    for (const char* entry : {"BtnSound", "BtnNotification"})
        ASSERT_TRUE(Drive(fmt::format("tap {}\n expect text _SETTINGS_ERROR_WRITE\n tap BtnOK", entry))) << entry;
    ASSERT_TRUE(Drive("expect text _SETTINGS_MUSIC_ON\n expect text _SETTINGS_NOTIFICATION_ON"));
    EXPECT_FALSE(audio::IsMusicMuted());
    // The graphics dialog has to follow the same rule: after two failed changes its labels still
    // show the values from before.
    ASSERT_TRUE(Drive(R"(open DialogGraphicsSettings
        tap BtnFilter
        expect text _SETTINGS_ERROR_WRITE
        tap BtnOK
        tap BtnPixelPerfect
        expect text _SETTINGS_ERROR_WRITE
        tap BtnOK
        expect text _SETTINGS_FILTER_CLASSIC
        expect text _SETTINGS_PIXEL_PERFECT_OFF)"));
    EXPECT_EQ(PrefsOnDisk(), before);

    // A count of 0 ends the fault. The same tap on BtnSound now succeeds, which shows that the
    // failed attempt left the entry usable.
    files::InjectFault({.count = 0});
    ASSERT_TRUE(Drive("tap DialogGraphicsSettings/Close\n tap BtnSound\n expect text _SETTINGS_MUSIC_OFF"));
    // The fallback of -1 tells a missing key from a stored 0, so the check cannot pass on a file
    // that lacks the setting.
    EXPECT_EQ(PrefsOnDisk().value("SoundSetting", -1), 0);
}

TEST(Settings, AChangeThatStandsButMayNotOutlastAPowerCutIsShownAndTold)
{
    BePlayer(gdpr, kAdult);
    StartApp("MainMenu");
    ASSERT_TRUE(Drive("tap BtnSettings\nexpect text _SETTINGS_MUSIC_ON"));

    // The second flush of the write is its folder's, after the new file is in place.
    files::InjectFault({.first = 2, .error = EIO, .only = files::Operation::Flush});
    // The file's own flush succeeds and the folder's fails with EIO. As the new file is already in
    // place, the change counts as made: the label switches and a toast warns, without the error
    // dialog of a failed write.
    ASSERT_TRUE(Drive(R"(tap BtnSound
        expect text _TOAST_STORED_NOT_DURABLE
        expect text _SETTINGS_MUSIC_OFF
        expect no text _SETTINGS_ERROR_WRITE
        shot stored-not-durable.png)"));
    files::InjectFault({.count = 0});
    EXPECT_EQ(PrefsOnDisk().value("SoundSetting", -1), 0);
}

TEST(Settings, ATeenagerConfirmsPersonalisedAdsAndMayGoBack)
{
    BePlayer(ccpa, kTeenager);
    StartApp("MainMenu");
    // BtnNo returns to the choice with the tapped toggle dropped: the second BtnNext leads to
    // DialogSettings instead of asking for confirmation again.
    ASSERT_TRUE(Drive(R"(tap BtnSettings
        tap BtnInterestBasedAds
        tap TgAds
        tap BtnNext
        tap DialogCCPAConfirmation/BtnNo
        tap BtnNext
        expect dialog DialogSettings)"));
    EXPECT_EQ(ConsentChoice::Stored(), ConsentChoice());
    EXPECT_FALSE(GameConfigs::ConsentUpdated());

    ASSERT_TRUE(Drive(R"(tap BtnInterestBasedAds
        tap TgData
        tap BtnNext
        tap DialogCCPAConfirmation/BtnYes
        expect text LEGAL_AD_SETTING_PREFERENCE_CHANGE)"));
    // Only tracking is set. If the refused tap on TgAds from the first round had been kept, this
    // comparison would fail.
    EXPECT_EQ(ConsentChoice::Stored(), ConsentChoice{.tracking = true});
    EXPECT_TRUE(GameConfigs::ConsentUpdated());
}

TEST(Settings, AnAdChoiceThatCannotBeStoredIsNotAnnouncedForTheNextStart)
{
    BePlayer(ccpa, kTeenager);
    StartApp("MainMenu");
    // Comes after StartApp so that writes made while starting are not affected. Neither the stored
    // choice nor the flag for the next start may change when the write fails.
    files::InjectFault({.count = -1});
    ASSERT_TRUE(Drive(R"(tap BtnSettings
        tap BtnInterestBasedAds
        tap TgData
        tap BtnNext
        tap DialogCCPAConfirmation/BtnYes
        expect text _SETTINGS_ERROR_WRITE
        expect no text LEGAL_AD_SETTING_PREFERENCE_CHANGE)"));
    EXPECT_EQ(ConsentChoice::Stored(), ConsentChoice());
    EXPECT_FALSE(GameConfigs::ConsentUpdated());
}

TEST(Settings, TheFilterCyclesAndRecoversFromAnUnknownValue)
{
    StartApp();
    std::vector<int> announced;
    // The listener reads the preference inside the callback, so the test also requires that the
    // new mode is set before the event goes out.
    EventManager::StartListening("ChangeFilter", EventManager::instance(),
                                 [&] { announced.push_back(prefs::GetInt(GameConfigs::KEY_FILTER_MODE)); });
    // The largest int matches no mode and cannot be incremented without overflow. The dialog shows
    // it as a plain number, and the first press has to lead to 0.
    prefs::SetInt(GameConfigs::KEY_FILTER_MODE, std::numeric_limits<int>::max());
    ASSERT_TRUE(Drive("open DialogGraphicsSettings\nexpect text 2147483647"));
    for (int press = 0; press < 4; ++press)
        ASSERT_TRUE(Drive("tap BtnFilter"));
    // Four presses give 0, 1, 2 and then 0 again: recovery, two steps, and the wrap after the last
    // of three modes.
    EXPECT_THAT(announced, ElementsAre(0, 1, 2, 0));
}

TEST(Settings, AGraphicsChoiceIsOnDiskAtOnce)
{
    StartApp();
    ASSERT_TRUE(Drive("open DialogGraphicsSettings\ntap BtnFilter\ntap BtnPixelPerfect"));
    const Json stored = PrefsOnDisk();
    // A filter mode of 1 is one step on from 0 in the cycle, so a single tap was stored, and
    // without closing the dialog first.
    EXPECT_EQ(stored.value(std::string(GameConfigs::KEY_FILTER_MODE), -1), 1);
    EXPECT_EQ(stored.value("KEY_PIXEL_PERFECT", -1), 1);
}

TEST(Settings, TheHiddenEntriesWorkToo)
{
    const TestServer server;
    BePlayer(gdpr, kAdult);
    StartApp();
    // The reference is used across several Drive calls, so the settings dialog has to stay open
    // beneath whatever the handlers open.
    DialogSettings& settings = *GameManager::OpenDialog<DialogSettings>();
    settings.OnClickSendMessage();
    EXPECT_TRUE(Drive("expect link mailto:\nexpect dialog DialogSettings"));
    settings.OnClickInvite();
    EXPECT_TRUE(Drive("expect link ?goto=invite"));
    settings.OnClickCloud();
    // The sign-in dialog is closed again so that the age gate is not opened on top of it.
    EXPECT_TRUE(Drive("expect text _DIALOG_TITLE_SIGN_IN_REQUIRED\ntap Close"));
    settings.OnClickChangeAge();
    EXPECT_TRUE(Drive("expect dialog DialogAgeGate"));
}

TEST(SupportMail, SpacesAndPlusSignsSurviveTheLink)
{
    GameConfigs::gameName = "Zarnok 2";
    const std::string link = SupportMailLink("a+b&c", "", false);
    // Spaces have to become %20, because a plus sign in a mailto link stands for itself and would
    // show up in the mail.
    EXPECT_THAT(link, HasSubstr("?subject=Zarnok%202%20Support&body=The%20information"));
    // The account ID "a+b&c" turns into a%2Bb%26c; a bare ampersand would end the body field
    // there. The text around it has non-ASCII characters, escaped byte by byte as UTF-8, and %0A
    // is the line break.
    EXPECT_THAT(link, HasSubstr("Account%20ID%20-%E2%80%AF%20a%2Bb%26c%0ADevice%20model%20%E2%80%93%20"));
    // The empty second argument leaves its label in place with no value before the line break.
    EXPECT_THAT(link, HasSubstr("Advertising%20ID%20-%20%0ACategory"));
}

TEST(GameVersion, AChangeIsStoredOnlyOnceConfirmed)
{
    StartApp();
    GameConfigs::romLanguages = {"en", "jp"};
    // Done without a change closes at once. After BtnNo the tick stays on jp while the preference
    // still says EN, so the selection is kept apart from the stored choice and the next BtnDone
    // asks again. Only BtnYes writes both keys, one in upper and one in lower case.
    ASSERT_TRUE(Drive(R"(open DialogSelectGameVersion
        expect visible en/Tick
        tap BtnDone
        expect no dialog
        open DialogSelectGameVersion
        tap jp
        tap BtnDone
        tap BtnNo
        expect visible jp/Tick
        expect hidden en/Tick
        expect pref KEY_ROM_LANGUAGE_CODE EN
        tap BtnDone
        tap BtnYes
        expect no dialog
        expect pref KEY_ROM_LANGUAGE_CODE JP
        expect pref key_rom_language jp)"));
    EXPECT_EQ(GameConfigs::selectedRomName, "ROMs/R_jp");
}

TEST(GameVersion, DoneWithNothingSelectedChangesNothing)
{
    StartApp();
    // XX matches no language on offer, so the dialog opens without a selection and BtnDone has
    // nothing to confirm. Neither key may be touched then.
    GameConfigs::SetROMLanguageCode("XX");
    EXPECT_TRUE(Drive(R"(open DialogSelectGameVersion
        tap BtnDone
        expect no dialog
        expect pref KEY_ROM_LANGUAGE_CODE XX
        expect pref key_rom_language unset)"));
}

} // namespace
} // namespace zarnok
