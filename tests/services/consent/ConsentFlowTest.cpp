/*
 * Plays the age gate and consent dialogs as a player would, by tap, key and gamepad, and checks
 * which choice ends up stored. SetPlayer prepares region, age and earlier consent; a Drive script
 * then walks the AgeGate scene or a single dialog and stops the test if a step fails. The usual
 * path is age, disclosure, choice and main menu, and region and age decide which steps are left
 * out or added. Results are read back from ConsentChoice, GameConfigs and the journal of SDK
 * calls.
 */
#include "backend/AccountManager.h"
#include "frame/GameManager.h"
#include "frame/config/GameConfigs.h"
#include "platform/scene/World.h"
#include "services/consent/AgeGatePolicy.h"
#include "services/consent/AgeGateScene.h"
#include "services/consent/ConsentChoice.h"
#include "services/consent/dialogs/DialogCustomizeData.h"
#include "tests/support/SdkJournal.h"
#include "tests/support/TestApp.h"

namespace zarnok {
namespace {

using enum GameConfigs::TYPE_COUNTRY_INDEX;
using testing::ElementsAre;

// Made of the type's default values, which also fill the members left out of the partial choices
// in the tests.
constexpr ConsentChoice kNeither;
constexpr ConsentChoice kBoth{.interestBasedAds = true, .tracking = true};

class ConsentFlowTest : public testing::Test {
protected:
    void SetUp() override { StartApp(); }

    /// The player is of age at 16, and with ccpa a teenager from 13.
    static void SetPlayer(GameConfigs::TYPE_COUNTRY_INDEX region, int age, bool consented = false)
    {
        GameConfigs::eCountryType = region;
        GameConfigs::userAgeGateUnderage = region == ccpa ? 13 : 16;
        GameConfigs::userAgeGateOverAge = 16;
        GameConfigs::SetConsentAccepted(true); // Saves the region.
        // Puts back what the caller asked for, which is no consent unless the third argument says
        // otherwise.
        GameConfigs::SetConsentAccepted(consented);
        AccountManager::SetUserAge(age);
    }
};

TEST_F(ConsentFlowTest, TheKeypadTakesTwoDigitsAndNoZeroAndTheBackKeyClosesNothing)
{
    // Zeros alone leave BtnOK disabled, and of 1, 2 and 9 the third digit is ignored, so the
    // stored age is 12. After each Escape the next steps use the same dialog, which shows that it
    // stayed open.
    ASSERT_TRUE(Drive(R"(scene AgeGate
        expect disabled BtnOK
        expect disabled BtnDelete
        key Escape
        tap Btn0
        tap Btn0
        expect disabled BtnOK
        tap BtnDelete
        tap Btn1
        tap Btn2
        tap Btn9
        tap BtnOK
        expect pref KEY_USER_AGE 12
        expect dialog DialogInitialDisclosure
        key Escape
        tap BtnPrivacyPolicy
        expect link /legals/en-pp/)"));
    EXPECT_FALSE(AgeGatePolicy::IsAdsAvailable());
    EXPECT_FALSE(AgeGatePolicy::IsSocialNetworksAvailable());
}

TEST_F(ConsentFlowTest, AnAgeCanBeTyped)
{
    // The 9 is erased again, so 2 and 8 give 28, and Space confirms it.
    ASSERT_TRUE(Drive(R"(scene AgeGate
        expect dialog DialogAgeGate
        key 9
        key Backspace
        wait 1
        key 2
        key 8
        wait 1
        key Space
        expect pref KEY_USER_AGE 28)"));
    EXPECT_TRUE(AgeGatePolicy::IsAdsAvailable());
}

TEST_F(ConsentFlowTest, AGamepadReachesEveryStep)
{
    // An age of -1 makes the flow begin at the keypad; the tests with a real age begin at the
    // disclosure.
    SetPlayer(gdpr, -1);
    // One step right of Btn1 is the 2, pressed twice for 22; two steps down reach the button that
    // confirms. In the choice dialog, one step up from BtnNext is the tracking switch.
    ASSERT_TRUE(Drive(R"(plug
        scene AgeGate
        expect focus Btn1
        pad dpad/right
        pad buttonSouth
        pad buttonSouth
        pad dpad/down
        pad dpad/down
        pad buttonSouth
        expect focus DialogInitialDisclosure/BtnOK
        pad buttonSouth
        expect focus BtnNext
        pad dpad/up
        pad buttonSouth
        pad dpad/down
        pad buttonSouth
        expect scene MainMenu
        expect pref KEY_USER_AGE 22)"));
    EXPECT_EQ(ConsentChoice::Stored(), ConsentChoice{.tracking = true});
}

TEST_F(ConsentFlowTest, ATeenagersChoiceCountsOnlyOnceConfirmed)
{
    // Fourteen lies between the ccpa limits of 13 and 16, so allowing something needs a further
    // confirmation. BtnNo leads back to the choice and must leave nothing stored.
    SetPlayer(ccpa, 14);
    ASSERT_TRUE(Drive(R"(scene AgeGate
        tap BtnOK
        tap TgData
        tap BtnNext
        expect text LEGAL_AD_IMPROVEMENT_CONFIRMATION_BODY_MIDAGE_COPPA
        tap BtnNo
        wait 1
        expect dialog DialogCustomizeData)"));
    EXPECT_EQ(ConsentChoice::Stored(), kNeither);
    EXPECT_FALSE(GameConfigs::ConsentAccepted());

    ASSERT_TRUE(Drive("tap TgAds\ntap BtnNext\ntap BtnYes\nexpect scene MainMenu"));
    // TgData was switched on before the refusal, yet tracking is off here: the refused round is
    // not carried over into the next.
    EXPECT_EQ(ConsentChoice::Stored(), ConsentChoice{.interestBasedAds = true});
    EXPECT_THAT(SdkValues("ads", "setMetaData", "category"), ElementsAre("user", "privacy", "privacy"));
}

TEST_F(ConsentFlowTest, ATeenagerWhoAllowsNothingHasNothingToConfirm)
{
    SetPlayer(ccpa, 14);
    GameConfigs::SetLegalReferenceUpdated(true);
    // With both switches off, BtnNext goes straight to the menu. Consent still counts as given,
    // since the player has answered, and the notice of changed legal texts is cleared.
    ASSERT_TRUE(Drive("scene AgeGate\ntap BtnOK\ntap BtnNext\nexpect scene MainMenu"));
    EXPECT_TRUE(GameConfigs::ConsentAccepted());
    EXPECT_FALSE(GameConfigs::LegalReferenceUpdated());
}

TEST_F(ConsentFlowTest, SettledConsentShowsNothingEvenOffline)
{
    SetPlayer(gdpr, 30, true);
    kBoth.Store();
    // Without this the disclosure would be shown again despite the earlier consent, as the next
    // test shows. With it, no step needs the network.
    GameConfigs::SetForceUpdateConsent(false);
    ASSERT_TRUE(Drive("network off\nscene AgeGate\nexpect scene MainMenu"));
    EXPECT_EQ(ConsentChoice::Stored(), kBoth);
}

TEST_F(ConsentFlowTest, AForcedDisclosureWaitsForTheNetworkAndAsksForTheChoiceAfresh)
{
    SetPlayer(gdpr, 30, true);
    kBoth.Store();
    // The force flag is left as it is at the start, so the disclosure is due. Offline it does not
    // appear, and the earlier consent stays in force meanwhile.
    ASSERT_TRUE(Drive("network off\nscene AgeGate\nwait 1\nexpect no dialog"));
    EXPECT_TRUE(GameConfigs::ConsentAccepted());

    ASSERT_TRUE(Drive("network on\ntap BtnOK\ntap BtnNext\nexpect scene MainMenu"));
    // The player switched nothing on, so the stored choice of both is replaced: the dialog does
    // not begin with the old answers.
    EXPECT_EQ(ConsentChoice::Stored(), kNeither);
}

TEST_F(ConsentFlowTest, AForcedDisclosureToAPlayerWithoutAChoiceKeepsTheStoredOne)
{
    // At 30, ccpa asks for no choice: BtnOK of the disclosure leads directly to the menu. The
    // force flag must be cleared there, or the next start would ask again.
    SetPlayer(ccpa, 30, true);
    kNeither.Store();
    GameConfigs::SetForceUpdateConsent(true);
    ASSERT_TRUE(Drive("scene AgeGate\ntap BtnOK\nexpect scene MainMenu"));
    EXPECT_EQ(ConsentChoice::Stored(), kNeither);
    EXPECT_TRUE(GameConfigs::ConsentAccepted());
    EXPECT_FALSE(GameConfigs::ForceUpdateConsent());
}

TEST_F(ConsentFlowTest, WithoutANetworkTheFlowStopsUntilARetrySucceeds)
{
    SetPlayer(gdpr, -1);
    // A retry while still offline brings the same message back. When the network is lost later, at
    // the choice, the retry leads back to the disclosure and not to the choice, so its BtnOK is
    // tapped twice in this script.
    ASSERT_TRUE(Drive(R"(network off
        scene AgeGate
        tap text _DIALOG_BUTTON_TRY_AGAIN
        wait 1
        expect text _DIALOG_TITLE_NO_INTERNET
        network on
        tap text _DIALOG_BUTTON_TRY_AGAIN
        tap Btn3
        tap Btn3
        tap DialogAgeGate/BtnOK
        tap DialogInitialDisclosure/BtnOK
        expect dialog DialogCustomizeData
        network off
        expect dialog DialogConfirmation
        network on
        tap text _DIALOG_BUTTON_TRY_AGAIN
        tap DialogInitialDisclosure/BtnOK
        wait 1
        tap BtnNext
        expect no dialog
        expect scene MainMenu)"));
}

TEST_F(ConsentFlowTest, ALegalLinkPressedOfflineOpensAfterARetry)
{
    // The link is tapped once. The retry itself opens it and returns to the disclosure, so the
    // pressed link has to be remembered while the message is up.
    ASSERT_TRUE(Drive(R"(open DialogInitialDisclosure
        network off
        tap BtnTermsOfUse
        network on
        tap text _DIALOG_BUTTON_TRY_AGAIN
        expect link terms-of-use
        expect dialog DialogInitialDisclosure)"));
}

TEST_F(ConsentFlowTest, TheChoiceDialogPassesItsDataOnOnlyWithAChange)
{
    std::vector<std::string> answers;
    // The two digits are the switches. Untouched they give "0_0" and "next"; with TgAds on they
    // give "1_0" followed by the "setting" handed over at opening. The dialog only reports its
    // answer: the stored choice is still kNeither afterwards.
    for (const char* steps : {"tap BtnNext\nwait 1", "tap TgAds\ntap BtnNext"}) {
        GameManager::OpenDialog<DialogCustomizeData>("setting")->closeAction = [&](const std::string& answer) {
            answers.push_back(answer);
        };
        ASSERT_TRUE(Drive(steps));
    }
    EXPECT_THAT(answers, ElementsAre("0_0_next", "1_0_setting"));
    EXPECT_EQ(ConsentChoice::Stored(), kNeither);
}

TEST_F(ConsentFlowTest, ChangingTheAgeLaterWithdrawsConsentAndAsksForARestart)
{
    SetPlayer(coppa, 27, true);
    // One press of BtnDelete clears both digits, so Btn8 makes the age 8 and not 28. The changed
    // age takes consent back, and the message has no BtnOK with which to go on playing.
    ASSERT_TRUE(Drive(R"(open DialogAgeGate
        expect text "27"
        tap BtnDelete
        tap Btn8
        tap BtnOK
        expect text _GDPR_AGE_CHANGED
        expect hidden DialogConfirmation/BtnOK
        expect pref KEY_USER_AGE 8
        expect pref KEY_CONSENT_ACCEPTED 0)"));
}

TEST_F(ConsentFlowTest, WithdrawingTellsTheAdNetwork)
{
    SetPlayer(gdpr, 30, true);
    ASSERT_TRUE(Drive("open DialogWithdrawConsent\ntap BtnYes\nexpect text _GDPR_WITHDRAW_RESULT_OVERAGE"));
    EXPECT_FALSE(GameConfigs::ConsentAccepted());
    // Withdrawing sends three values in this order, the last of them "false".
    EXPECT_THAT(SdkValues("ads", "setMetaData", "value"), ElementsAre("true", "mixed", "false"));
}

TEST_F(ConsentFlowTest, TheOlderStepsLeadBackToTheChoiceOrOnToTheMenu)
{
    SetPlayer(gdpr, 30);
    ASSERT_TRUE(Drive("scene AgeGate\nexpect dialog DialogInitialDisclosure"));
    // Called on the scene directly, because none of the taps in these tests leads to this step;
    // the same goes for ShowCCPAConfirmation below. The scene has to be running first, or Find has
    // nothing to return.
    World::Find<AgeGateScene>()->ShowAreYouSure();
    ASSERT_TRUE(Drive("tap BtnBack\nexpect dialog DialogCustomizeData"));
    World::Find<AgeGateScene>()->ShowCCPAConfirmation();
    ASSERT_TRUE(Drive("tap BtnYes\nexpect scene MainMenu"));
}

} // namespace
} // namespace zarnok
