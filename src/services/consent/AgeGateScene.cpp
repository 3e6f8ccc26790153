/*
 * Leads the player from the age dialog through the disclosure to a choice, and ends in
 * `ShowNewScene`. `Start` only raises a flag for the first step, and `Update` opens its dialog
 * once the scene is loaded. The steps after the disclosure are opened by the handlers of the
 * dialogs before them. If the connection is lost before consent, the flagged steps are dropped for
 * a retry notice, whose handler works out the step to resume with. Steps that need consent saved
 * go through `Accept`.
 */
#include "services/consent/AgeGateScene.h"

#include "backend/AccountManager.h"
#include "frame/GameManager.h"
#include "frame/config/GameConfigs.h"
#include "frame/device/NetworkManager.h"
#include "frame/scenes/SceneController.h"
#include "input/navigation/EventSystemV2.h"
#include "platform/codec/Strings.h"
#include "platform/storage/Prefs.h"
#include "services/consent/AttManager.h"
#include "services/consent/ConsentChoice.h"
#include "services/consent/dialogs/DialogAgeGate.h"
#include "services/consent/dialogs/DialogCCPAConfirmation.h"
#include "services/consent/dialogs/DialogCustomizeData.h"
#include "services/consent/dialogs/DialogInitialDisclosure.h"
#include "services/consent/legacy/DialogAreYouSure.h"
#include "services/web_views/WebviewManager.h"

namespace zarnok {
namespace {

using enum GameConfigs::TYPE_AGE;
using enum GameConfigs::TYPE_COUNTRY_INDEX;

bool IsAgeKnown()
{
    return AccountManager::UserAge() != -1;
}

bool PlayerIs(GameConfigs::TYPE_AGE age, GameConfigs::TYPE_COUNTRY_INDEX region)
{
    return AccountManager::AgeType() == age && GameConfigs::SavedCountryType() == region;
}

/// Whether the law leaves ads and tracking to this player's own choice.
bool PlayerChooses()
{
    // An overage player under ccpa and a midage one under gdpr get no choice of their own.
    return PlayerIs(overage, gdpr) || PlayerIs(midage, ccpa);
}

} // namespace

void AgeGateScene::Start()
{
    if (!IsAgeKnown()) {
        _willShowAgeGateDialog = true;
    } else if (!GameConfigs::ConsentAccepted() || GameConfigs::ForceUpdateConsent()) {
        GameConfigs::SetForceUpdateConsent(false);
        // Only a flag, because the dialog has to wait for the scene to load and for a connection.
        _willShowInitialDisclosure = true;
    } else {
        StartRoutine(ShowNewScene());
    }
}

void AgeGateScene::Update()
{
    BaseGameScene::Update();
    const bool back = EventSystemV2::WasEscapeReleased() || EventSystemV2::Actions().Cancel.WasPerformedThisFrame();
    // An open web page takes the back button for itself, and no dialog is opened in that frame.
    if (auto* web = WebviewManager::instance(); back && web && web->isShow())
        return web->CloseWebView();

    // Once consent is accepted, a lost connection no longer interrupts the flow.
    if (!GameConfigs::ConsentAccepted() && !NetworkManager::IsConnect()) {
        _willShowInternetDialog = true;
        _willShowAgeGateDialog = _willShowInitialDisclosure = false;
    }
    if (!IsLoaded())
        return;
    // At most one dialog opens per frame, the internet notice first. Each slot is checked too, so
    // a step waits until its former dialog is gone.
    if (_willShowInternetDialog && !dialogNoInternet)
        ShowInternetRetryDialog();
    else if (_willShowInitialDisclosure && !dialogInitialDisclosure)
        ShowInitialDisclosure();
    else if (_willShowAgeGateDialog && !dialogAgeGate)
        ShowAgeGate();
}

template <class Dialog>
bool AgeGateScene::OpenStep(Ref<BaseGameDialog>& slot, Handler handler, std::string data)
{
    // False lets the caller keep its flag, so that `Update` tries the step again.
    if (!NetworkManager::IsConnect())
        return false;
    Close(slot);
    slot = GameManager::OpenDialog<Dialog>(std::move(data));
    if (!slot)
        return false;
    slot->closeAction = Bind(this, handler);
    // The next step hangs on this dialog's answer, so the player must not be able to leave without
    // one.
    slot->canBeClosedByPhysicalBackBtn = false;
    slot->canBeClosedIndirectly = false;
    return true;
}

void AgeGateScene::Close(BaseGameDialog* dialog)
{
    if (dialog)
        CloseDialog(*dialog, "true");
}

void AgeGateScene::ShowAgeGate()
{
    if (OpenStep<DialogAgeGate>(dialogAgeGate, &AgeGateScene::OnAgeGateSubmit))
        _willShowAgeGateDialog = false;
}

void AgeGateScene::OnAgeGateSubmit(const std::string& /*data*/)
{
    // Requested too, or a player who has consented before and is offline just now would be left without a next step.
    _willShowInitialDisclosure = true;
    ShowInitialDisclosure();
}

void AgeGateScene::ShowInitialDisclosure()
{
    // Checked before anything is reset, so that being offline does not cost the player an earlier
    // consent.
    if (!NetworkManager::IsConnect())
        return;
    if (PlayerChooses()) {
        // Showing the disclosure to a player who has a choice withdraws the earlier one: consent
        // is off and both permissions are refused until a new answer. That is also why the submit
        // handler then leads to the choice and not straight to the menu.
        GameConfigs::SetConsentAccepted(false);
        ConsentChoice().Store();
    }
    if (OpenStep<DialogInitialDisclosure>(dialogInitialDisclosure, &AgeGateScene::OnInitialDisclosureSubmit))
        _willShowInitialDisclosure = false;
}

void AgeGateScene::OnInitialDisclosureSubmit(const std::string& /*data*/)
{
    GameConfigs::SetForceUpdateConsent(false);
    // Still true only for a player without a choice who has consented before, and who has now read
    // the disclosure again.
    if (GameConfigs::ConsentAccepted()) {
        StartRoutine(ShowNewScene());
    } else if (PlayerChooses()) {
        ShowAdvertisingConsent();
    } else {
        // Where there is no choice, age decides: an overage player outside gdpr gets both
        // permissions, while a midage one outside ccpa gets neither.
        const bool adult = AccountManager::AgeType() == overage;
        ConsentChoice{.interestBasedAds = adult, .tracking = adult}.Store();
        Accept();
    }
}

void AgeGateScene::ShowAdvertisingConsent()
{
    // When this stops the step after the disclosure, consent is still off, so `Update` brings up
    // the retry notice and the flow resumes from the disclosure.
    if (!NetworkManager::IsConnect())
        return;
    Close(dialogCustomizeData);
    if (GameConfigs::SavedCountryType() == coppa)
        return Accept();
    // A midage ccpa player may have to confirm the choice first, while for others it is stored as
    // soon as it is submitted.
    OpenStep<DialogCustomizeData>(dialogCustomizeData, PlayerIs(midage, ccpa) ? &AgeGateScene::ShowConfirmation
                                                                              : &AgeGateScene::OnChoiceSubmit);
}

void AgeGateScene::OnChoiceSubmit(const std::string& data)
{
    // An answer that cannot be read counts as refusing both.
    ConsentChoice::Parse(data).value_or(ConsentChoice()).Store();
    Accept();
}

void AgeGateScene::ShowConfirmation(const std::string& data)
{
    if (!NetworkManager::IsConnect())
        return;
    // Refusing both, as in "0_0_", needs no confirmation. An answer such as "1_0_" is handed on to
    // the confirmation dialog.
    if (ConsentChoice::Parse(data) == ConsentChoice())
        OnChoiceSubmit(data);
    else
        OpenStep<DialogCCPAConfirmation>(dialogCCPAConfirmation, &AgeGateScene::OnAdvertisingConsentSubmit, data);
}

void AgeGateScene::OnAdvertisingConsentSubmit(const std::string& data)
{
    if (data == BaseGameDialog::BUTTON_ACTION_NEGATIVE) {
        // The choice from the dialog is not stored, so the refusal written by
        // `ShowInitialDisclosure` stands.
        Accept();
    } else if (data == BaseGameDialog::BUTTON_ACTION_BACK) {
        // The choice dialog opens anew, and nothing has been stored yet.
        ShowAdvertisingConsent();
    } else if (strings::Contains(data, BaseGameDialog::BUTTON_ACTION_POSITIVE_DEFAULT)) {
        if (const auto choice = ConsentChoice::Parse(data))
            choice->Store();
        if (PlayerChooses())
            Accept();
    }
}

void AgeGateScene::Accept()
{
    GameConfigs::SetConsentAccepted(true);
    GameConfigs::SetLegalReferenceUpdated(false);
    // Saved before the scene changes, so that quitting on the way to the menu does not bring the
    // questions back.
    prefs::Save();
    StartRoutine(ShowNewScene());
}

Routine AgeGateScene::ShowNewScene()
{
    // `Start` can come here at once for a player who has nothing to answer, so this waits until
    // there is a current scene.
    co_await Until([] { return SceneController::CurrentGameScene() != nullptr; });
    // The services are started before the menu is requested. The argument changes nothing.
    co_await AttManager::RequestAuthorizationTracking(true);
    GameManager::PlaySfx(SFX_ID::SELECT);
    SceneController::instance()->ChangeScene("MainMenu");
}

void AgeGateScene::ShowInternetRetryDialog()
{
    for (const auto& dialog :
         {dialogAgeGate, dialogInitialDisclosure, dialogCCPAConfirmation, dialogAreYouSure, dialogNoInternet})
        Close(dialog);
    auto* notice = GameManager::CreateNoInternetDialog(Bind(this, &AgeGateScene::OnDialogInternetRetryButton));
    // There is nothing to go back to.
    if (notice)
        notice->ActiveCloseButton(false);
    // If no notice could be created the slot stays empty, and `Update` tries again in the next
    // frame.
    dialogNoInternet = notice;
}

void AgeGateScene::OnDialogInternetRetryButton(const std::string& /*data*/)
{
    // Still offline, the notice comes back and both steps stay off. Online and without consent, an
    // unknown age leads to the age dialog and a known one to the disclosure.
    _willShowInternetDialog = !NetworkManager::IsConnect() || GameConfigs::ConsentAccepted();
    _willShowAgeGateDialog = !_willShowInternetDialog && !IsAgeKnown();
    _willShowInitialDisclosure = !_willShowInternetDialog && IsAgeKnown();
}

void AgeGateScene::ShowAreYouSure()
{
    OpenStep<DialogAreYouSure>(dialogAreYouSure, &AgeGateScene::OnAreYouSureSubmit);
}

void AgeGateScene::OnAreYouSureSubmit(const std::string& data)
{
    // Any answer but the negative one accepts, with the choice as it is stored.
    if (data == BaseGameDialog::BUTTON_ACTION_NEGATIVE)
        ShowAdvertisingConsent();
    else
        Accept();
}

void AgeGateScene::ShowCCPAConfirmation()
{
    OpenStep<DialogCCPAConfirmation>(dialogCCPAConfirmation, &AgeGateScene::OnCCPAConfirmSubmit);
}

void AgeGateScene::OnCCPAConfirmSubmit(const std::string& data)
{
    // Stricter than the step above: only the exact positive answer accepts, and anything else
    // returns to the choice.
    if (data == BaseGameDialog::BUTTON_ACTION_POSITIVE_DEFAULT)
        Accept();
    else
        ShowAdvertisingConsent();
}

} // namespace zarnok
