/*
 * Runs the main menu's background work and passes button presses on to the regions. Start fits the
 * buttons to the screen's shape and, unless an update is forced, launches coroutines for the
 * banner, the sign-in and the connection check, which wait for a frame or for loading to finish.
 * Update then polls for keys, a due save transfer, a change in social availability and news. The
 * region references must be set before Awake, which already uses one. Sign-in state, the loading
 * dialog and the ROM choice live in shared static or singleton objects, not in the scene.
 */
#include "menus/MainMenuScene.h"

#include "backend/AccountManager.h"
#include "backend/ServicesManager.h"
#include "frame/GameManager.h"
#include "frame/device/NetworkManager.h"
#include "frame/localization/MyLocalizationManager.h"
#include "input/GameInputController.h"
#include "input/navigation/EventSystemV2.h"
#include "menus/CanvasSafeArea.h"
#include "menus/regions/RegionControlsAndLeaders.h"
#include "menus/regions/RegionNewsAndCredits.h"
#include "menus/regions/RegionSettings.h"
#include "menus/regions/RegionSubscription.h"
#include "menus/visuals/MainMenuAnimator.h"
#include "platform/Application.h"
#include "platform/graphics/Screen.h"
#include "saves/dialogs/DialogSaveLoad.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/FirebaseManager.h"
#include "services/consent/AgeGatePolicy.h"
#include "services/cross_promotion/CrossPromoManager.h"
#include "services/cross_promotion/CrossPromoPane.h"
#include "services/help_desk/ZendeskManager.h"
#include "services/notifications/NotificationManager.h"
#include "services/web_views/WebviewManager.h"

namespace zarnok {
namespace {

constexpr double kFirstNewsCheckSeconds = 0.5;
constexpr double kNewsCheckSeconds = 120;
constexpr float kConnectionCheckSeconds = 2.5f;

BroltAdsBannerController* Banner()
{
    return AdsManager::instance() ? AdsManager::instance()->bannerController() : nullptr;
}

bool WasBackPressed()
{
    // While a remap waits, the pad's cancel button is one more button to assign.
    return EventSystemV2::WasEscapePressed() || (EventSystemV2::Actions().Cancel.WasPerformedThisFrame() &&
                                                 !GameInputController::instance()->isKeyBindingEnabled);
}

bool WasTabPressed()
{
    // Built on the first call and kept, so the action's state carries over between frames. The
    // asset holds a single action, which is the one begin() gives.
    static InputActionAsset asset(R"({"actions": [{"name": "Tab", "bindings": ["<Keyboard>/tab"]}]})");
    asset.Enable();
    return asset.begin()->WasPerformedThisFrame();
}

} // namespace

void MainMenuScene::Awake()
{
    _regionStart->mainMenu = this;
}

void MainMenuScene::OnEnable()
{
    GameInputController::instance()->SetEnabled(false);
    timeUpdateAlert = Clock::Now() + kFirstNewsCheckSeconds;
    GameManager::mainMenuScene = this;
}

void MainMenuScene::Start()
{
    UpdateUI();
    // A forced update ends start-up here: none of the coroutines below is started and FinishStart
    // is not reached. Update still repeats the check.
    if (CheckForcedUpdate())
        return;

    StartRoutine(SetUpBannerIE());
    _regionControlsAndLeaders->UpdateLeaderboardButton();
    _regionNewsAndCredits->RefreshAlert();
    // Records the state for which the leaderboard button was just refreshed; Update refreshes it
    // again only when the state differs.
    isLastSocialAvailable = AgeGatePolicy::IsSocialNetworksAvailable();

    ServicesManager& services = *ServicesManager::instance();
    // The age test comes first, so for an underage player SingleSignOn stays as it was. For others
    // the exchange clears it, and a later Start does not sign in again unless it is set anew.
    if (!AccountManager::IsUnderage() && std::exchange(services.SingleSignOn, false)) {
        // Raised before the coroutine begins, which lowers it if there was no earlier sign-in or
        // the token proves invalid.
        services.isSigningServer = true;
        StartRoutine(WaitThenSignInOmbrel());
    }
    StartRoutine(WaitThenLoadAllAds());
    _regionSubscription->UpdateSignUpButtonVisibility();

    if (NotificationManager::IsNotificationEnabled()) {
        FirebaseManager::instance()->SubscribeTopics();
        NotificationManager::instance()->ReScheduleNotifications();
    }
    FinishStart();
}

void MainMenuScene::Update()
{
    MenuScene::Update();
    CheckForcedUpdate();
    if (WasBackPressed())
        OnBackButtonPressed();
    if (WasTabPressed())
        CycleRomLanguage();
    OfferSaveTransfer();
    if (const bool social = AgeGatePolicy::IsSocialNetworksAvailable(); social != isLastSocialAvailable) {
        _regionControlsAndLeaders->UpdateLeaderboardButton();
        isLastSocialAvailable = social;
    }
    RefreshNews();
}

void MainMenuScene::OnDisable()
{
    if (auto* banner = Banner())
        banner->Destroy();
}

void MainMenuScene::OnApplicationPause(bool paused)
{
    if (paused)
        HideNativeBanner();
}

void MainMenuScene::OnBecomeForeground()
{
    MenuScene::OnBecomeForeground();
    HideNativeBanner();
    ZendeskManager::instance()->onTriggerCSRequest(false);
}

void MainMenuScene::OnBecomeBackground()
{
    MenuScene::OnBecomeBackground();
    HideNativeBanner();
}

void MainMenuScene::OnBackButtonPressed()
{
    if (!TryLockButtons())
        return;
    // Tested first, as the branch below could otherwise close this dialog and let the player carry
    // on without the update.
    if (dialogForceUpdateNewVersion) {
        application::Quit();
    } else if (!IsForeground() || WebviewManager::instance()->isShow()) {
        CloseCurrentDialog(BaseGameDialog::BUTTON_ACTION_CLOSE);
    } else {
        GameManager::PlaySfx(SFX_ID::SELECT);
        AskToExit();
    }
}

// On a narrow screen the buttons shrink, and the leaderboard's moves away from its corner.
void MainMenuScene::UpdateUI()
{
    constexpr float kNarrowBelow = 1.7f;
    constexpr float kNarrowest = 1.33f;
    constexpr float kWidest = 1.775f;
    constexpr Vec2 kScale{0.75f, 0.75f};
    constexpr Vec2 kFullShift{-60, -35};

    const float ratio = screen::Size().x / screen::Size().y;
    if (ratio >= kNarrowBelow)
        return;
    for (const Region* region : std::initializer_list<Region*>{_regionSettings, _regionControlsAndLeaders,
                                                               _regionNewsAndCredits, _regionStart})
        region->btnRectTransform().scale = kScale;
    // At 4:3 this is (1.775 - 1.333) / 0.445 = 0.99, almost the full shift. At 1.6 it is 0.39, a
    // shift of about (-24, -14).
    const float narrowness = (kWidest - std::clamp(ratio, kNarrowest, kWidest)) / (kWidest - kNarrowest);
    Vec2& position = _regionControlsAndLeaders->btnRectTransform().position;
    // Added to the present position, so a second call would move the button further.
    position = position + kFullShift * narrowness;
}

Routine MainMenuScene::SetUpBannerIE()
{
    // CanvasSafeArea sets marginRight in its first Update. Until then it is 0, and SetUpBanner
    // would pass that on.
    co_await NextFrame();
    SetUpBanner();
}

void MainMenuScene::SetUpBanner()
{
    if (AdsManager::instance()->isInited())
        HideNativeBanner();
    else
        AdsManager::instance()->Init();
    // The dialog test runs when the banner shows, not now, so it also catches a dialog opened in
    // the meantime.
    const auto onShow = Guard([this] {
        if (GetCurrentDialog())
            HideNativeBanner();
    });
    Banner()->SetUp(!CrossPromoManager::completedCreateGif(), _canvasSafeArea->marginRight(), {}, onShow);
}

void MainMenuScene::OnOrientationChange()
{
    HideNativeBanner();
    // The banner was set up with the old margin, so it is destroyed and set up anew.
    // CanvasSafeArea has stored the new margin by the time it calls this.
    Banner()->Destroy();
    SetUpBanner();
}

void MainMenuScene::HideNativeBanner()
{
    if (auto* banner = Banner())
        banner->Hide();
}

void MainMenuScene::UpdateAds()
{
    prefs::Save();
    HideNativeBanner();
}

Routine MainMenuScene::WaitThenSignInOmbrel()
{
    // A carousel that has given up must not keep a returning player signed out for the whole run.
    co_await Until(
        [this] { return IsLoaded() && (_crossPromoPane->isLoadedCrossPromo() || _crossPromoPane->hasGivenUp()); });

    ServicesManager& services = *ServicesManager::instance();
    // Only a player who has signed in before is signed in without asking.
    if (!services.hasSignedInBefore) {
        services.isSigningServer = false;
        co_return;
    }
    // The answer comes through a callback, so this coroutine may end first. An invalid token ends
    // the attempt; a valid one leads to SignIn unless the player is signed in already.
    ServicesManager::isAccessTokenValid(services.Guard([&services](bool valid) {
        if (!valid)
            services.isSigningServer = false;
        else if (!ServicesManager::IsUserSignIn())
            services.SignIn(signInCallback, true);
    }));
}

void MainMenuScene::signInCallback(bool success)
{
    // Must be set before FinishLoadingDialog, which ends the dialog that carries it.
    if (GameManager::mLoadingDialog)
        GameManager::mLoadingDialog->ClosePreviousDialogs = true;
    GameManager::FinishLoadingDialog();
    // The global is emptied before the notice closes, so code run by the closing finds no notice
    // there to close a second time.
    if (const auto notice = std::exchange(GameManager::dialogCheckingCallbackGameCenter, {}))
        notice->OnCloseClicked("true");
    if (success)
        ServicesManager::instance()->SignInOmbrelServer();
}

// Despite its name it loads no ads. The first launch clears its flag, marks social networks and
// ads as available and ends there; later launches only look at the connection and warn when there
// is none.
Routine MainMenuScene::WaitThenLoadAllAds()
{
    co_await Until([this] { return IsLoaded(); });
    if (GameConfigs::FirstLaunch()) {
        GameConfigs::SetFirstLaunch(false);
        AgeGatePolicy::SetIsSocialNetworksAvailable(true);
        AgeGatePolicy::SetIsAdsAvailable(true);
        co_return;
    }
    if (NetworkManager::IsConnect())
        co_return;

    Completion<bool> check;
    NetworkManager::instance()->CheckConnection(check, kConnectionCheckSeconds);
    // Asked again after the wait, as the connection may have come up in the meantime.
    if (const bool connected = co_await check; !connected && !NetworkManager::IsConnect())
        GameManager::CreateConfirmationDialog("", LoadKey("_BOOT_NO_INTERNET_TITLE"),
                                              LoadKey("_BOOT_NO_INTERNET_BODY"));
}

void MainMenuScene::CycleRomLanguage()
{
    const auto& codes = GameConfigs::romLanguages;
    if (codes.empty())
        return;
    const auto current = std::ranges::find(codes, prefs::GetString(KEY_ROM_LANGUAGE));
    // With the codes a, b, c: from b the distance to the end is 2, so c follows. From c it is 1,
    // and from a code not in the list 0, and both lead to a.
    ChangeRomLanguage(codes.end() - current > 1 ? *std::next(current) : codes.front());
}

void MainMenuScene::ChangeRomLanguage(const std::string& romCode)
{
    if (romCode == "none")
        return;
    // The code "en" selects "ROMs/R_en". The preference, the ROM name and the save language must
    // change together, or the next game would pair one language's ROM with another's saves.
    prefs::SetString(KEY_ROM_LANGUAGE, romCode);
    GameConfigs::selectedRomName = "ROMs/R_" + romCode;
    GameSave::Instance().SetCurrentSaveLanguage(romCode);
    prefs::Save();
}

void MainMenuScene::OfferSaveTransfer()
{
    AccountManager& account = *AccountManager::instance();
    // The look at the save file comes last, as this runs every frame.
    const bool due = account.IsReadyToPromptForCloudSaveTransfer && AccountManager::IsAuthenticated() &&
                     !GameConfigs::ConsentUpdated() && NetworkManager::IsConnect() && IsLoaded() &&
                     account.HasLocalSaveForReconnect();
    if (!due)
        return;
    // Lowered before the dialog opens, or a later frame would make the offer again. Until every
    // condition holds it stays set, so the offer waits rather than being lost.
    account.IsReadyToPromptForCloudSaveTransfer = false;
    GameManager::onCloseCurrentDialogConfirmation();
    GameManager::CreateYesNoDialog("", LoadKey("_DIALOG_TITLE_CONNECTION_DETECTED"),
                                   LoadKey("_DIALOG_CONTENT_CONNECTION_DETECTED"), LoadKey("_DIALOG_BUTTON_OK"),
                                   LoadKey("_DIALOG_BUTTON_CANCEL"), onClickSyncSave);
}

void MainMenuScene::onClickSyncSave(const std::string&)
{
    ServicesManager* services = ServicesManager::instance();
    // Without a valid token the player is sent to sign in instead of to the upload dialog.
    if (ServicesManager::isAccessTokenValid())
        GameManager::OpenDialog<DialogSaveLoad>(DialogSaveLoad::kUploadLocalSave);
    else
        services->SignIn(Bind(services, &ServicesManager::SelfSignInCallBack), true);
}

void MainMenuScene::RefreshNews()
{
    // Offline the deadline is not moved, so an overdue check runs on the first connected frame.
    // The first falls due 0.5 seconds after enabling, and later ones 120 seconds after the last.
    if (Clock::Now() > timeUpdateAlert && NetworkManager::IsConnect()) {
        timeUpdateAlert = Clock::Now() + kNewsCheckSeconds;
        AccountManager::instance()->LoadNewsUpdate();
    }
    _regionNewsAndCredits->RefreshAlert();
}

void MainMenuScene::OpenContact()
{
    HideNativeBanner();
    WebviewManager::instance()->Show(WebviewManager::LinkContact(), Bind(this, &MainMenuScene::OnCloseFeedbackDialog));
}

void MainMenuScene::OnCloseFeedbackDialog()
{
    _regionStart->GoToActionPhase(true);
}

void MainMenuScene::StopVideo()
{
    _mainMenuAnimator->StopVideo();
}

void MainMenuScene::checkCallbackFromGameCenter()
{
    GameManager::CreateEnableGameCenterDialog(false);
}

void MainMenuScene::OnBtnStartClicked()
{
    // A press during a lock is dropped. The unlock is requested only after the region has handled
    // the press.
    if (lockAllButtons)
        return;
    _regionStart->OnBtnStartClicked();
    UnlockButtonsSoon();
}

void MainMenuScene::OnBtnSettingsClicked()
{
    _regionSettings->OnBtnSettingsClicked(*this);
}

void MainMenuScene::OnBtnSocialClicked()
{
    _regionControlsAndLeaders->OnBtnSocialClicked();
}

void MainMenuScene::OnBtnNewsClicked()
{
    _regionNewsAndCredits->OnBtnNewsClicked();
}

void MainMenuScene::OnBtnSignUpPressed()
{
    if (lockAllButtons)
        return;
    _regionSubscription->OnBtnSignUpPressed();
    UnlockButtonsSoon();
}

} // namespace zarnok
