/*
 * Runs the settings dialog: which entries show, what the switches say and what a press does.
 * Preconfigure applies the caller's list, and ForceEntries, called from Start, then overrides it
 * for the entries it names. _Refresh reads the switches' states from their managers; it runs on
 * enabling, after the toggles and once a second from Update, so that changes made elsewhere show
 * up too. Handlers that need the network pass themselves as the retry to the offline check.
 */
#include "menus/settings/DialogSettings.h"

#include "backend/AccountManager.h"
#include "backend/ServicesManager.h"
#include "frame/GameManager.h"
#include "frame/localization/MyLocalizationManager.h"
#include "frame/theme/Theme.h"
#include "frame/widgets/MyVexoScrollView.h"
#include "input/GameInputController.h"
#include "input/dialogs/DialogControllerMapping.h"
#include "input/dialogs/DialogControls.h"
#include "input/navigation/ControlNavigationHandler.h"
#include "menus/settings/AdChoice.h"
#include "menus/settings/DialogGraphicsSettings.h"
#include "menus/settings/DialogInformation.h"
#include "menus/settings/DialogSelectGameVersion.h"
#include "menus/settings/OfflineRetry.h"
#include "menus/settings/SupportMail.h"
#include "platform/codec/Strings.h"
#include "platform/device/Device.h"
#include "platform/scene/World.h"
#include "platform/ui/EventSystem.h"
#include "platform/video/VideoPlayer.h"
#include "services/analytics/FirebaseManager.h"
#include "services/consent/dialogs/DialogAgeGate.h"
#include "services/help_desk/ZendeskManager.h"
#include "services/notifications/NotificationManager.h"
#include "services/web_views/WebviewManager.h"

namespace zarnok {
namespace {

using enum EnumCollection::SettingsType;

constexpr float kScrollDelaySeconds = 0.1f;
constexpr float kScrollSeconds = 0.2f;
constexpr float kRefreshSeconds = 1;
constexpr Color kRefusedColor{0.5f, 0.5f, 0.5f, 1};

/// True in the frame in which the timer runs out.
bool CountDown(float& timer)
{
    // A timer at zero or below is spent and stays quiet until it is set again. A timer of 0.1 with
    // frames of 0.04 goes to 0.06, 0.02 and -0.02, so the third frame returns true and later ones
    // false.
    if (timer <= 0)
        return false;
    timer -= Clock::DeltaTime();
    return timer <= 0;
}

void SetLabel(ui::Text& label, std::string_view key)
{
    label.SetText(LoadKey(key));
}

/// The icon is the label's sibling.
void SetIcon(const ui::Text& label, std::string_view icon)
{
    label.object().Parent()->FindChild("Icon")->Get<ui::Image>()->sprite = theme::IconSprite(icon);
}

} // namespace

Object& DialogSettings::Entry(SettingsType type) const
{
    // The index is right only while the group's children stand in the order of the enum values,
    // with gaps filled, as Build leaves them. Adding or removing a child in between would shift
    // the entries after it.
    return *mGroupButton->Children()[static_cast<std::size_t>(type)];
}

void DialogSettings::Preconfigure(BaseGameScene* curGameScene, AudioClip curAudioClip, std::string_view,
                                  const std::optional<std::vector<SettingsType>>& settingsTypeActiveList)
{
    mCurScene = curGameScene;
    mCurAudioClip = std::move(curAudioClip);
    // Without a list, each child that has a button is shown; the button test keeps the empty
    // filler children hidden. With a list, everything is hidden first and the loop below shows the
    // named types. An empty list is therefore not the same as none: it shows nothing.
    for (const auto& entry : mGroupButton->Children())
        entry->SetActive(!settingsTypeActiveList && entry->Get<ui::Button>());
    for (const SettingsType type : settingsTypeActiveList.value_or(std::vector<SettingsType>()))
        Entry(type).SetActive(true);
    // Comes after the loop, so that cloud save stays hidden even when the caller lists it.
    Entry(CloudSave).SetActive(false);
}

void DialogSettings::OnEnable()
{
    // While no player has been found, each enabling looks again. It may stay null, which
    // OnClickSound allows for.
    if (!mplayerCtrl)
        mplayerCtrl = World::Find<VideoPlayer>();
    _Refresh();
    mTimeScroll = kScrollDelaySeconds;
    mTimeRefresh = kRefreshSeconds;
}

void DialogSettings::Start()
{
    ForceEntries();
    ui::EventSystem::SetSelected(&Entry(GooglePlus));
    // The set of buttons has changed since the dialog came to the front.
    ControlNavigationHandler::Instance()->SetNewStateName(object());
}

void DialogSettings::ForceEntries()
{
    // These lists win over the caller's: GameVersion stays hidden even if asked for, and
    // ZendeskHelpCenter shows even if left out.
    for (const SettingsType type : {GameCenter, Invite, GraphicFilter, GameVersion, SendMessage, DeleteAllData})
        Entry(type).SetActive(false);
    for (const SettingsType type : {GraphicSetting, ControlSettings, ZendeskHelpCenter})
        Entry(type).SetActive(true);
    Entry(InterestBasedAds).SetActive(AdChoice::IsOffered());

    const bool underage = AccountManager::IsUnderage();
    Entry(GooglePlus).SetActive(!underage);
    // Hides only. For other players the entry keeps the state that Preconfigure gave it, unlike
    // GooglePlus above, which is set either way.
    if (underage)
        Entry(Notification).SetActive(false);
    const bool permitted = NotificationManager::PermissionGranted();
    // Without the system's permission the entry stays visible, but it is grey and can't be
    // pressed.
    Entry(Notification).Get<ui::Button>()->interactable = permitted;
    mTxtNotification->color = permitted ? Color() : kRefusedColor;
}

void DialogSettings::Update()
{
    BaseGameDialog::Update();
    if (CountDown(mTimeScroll))
        mScrollView->MoveToStart(kScrollSeconds);
    if (CountDown(mTimeRefresh)) {
        // CountDown fires once per setting, so the timer is wound up again here to repeat.
        mTimeRefresh = kRefreshSeconds;
        _Refresh();
    }
}

void DialogSettings::_Refresh()
{
    // Being signed in is checked first, so the cloud flag counts only for a signed-in player.
    const bool cloud = AccountManager::IsAuthenticated() && AccountManager::instance()->IsCloudSave();
    SetLabel(*mTxtCloud, cloud ? "_SETTINGS_CLOUD_ON" : "_SETTINGS_CLOUD_OFF");

    SetLabel(*mTxtSound, GameManager::soundSetting ? "_SETTINGS_MUSIC_ON" : "_SETTINGS_MUSIC_OFF");
    SetIcon(*mTxtSound, GameManager::soundSetting ? "sound" : "sound_off");

    const bool notifies = NotificationManager::IsNotificationEnabled();
    SetLabel(*mTxtNotification, notifies ? "_SETTINGS_NOTIFICATION_ON" : "_SETTINGS_NOTIFICATION_OFF");
    SetIcon(*mTxtNotification, notifies ? "bell" : "bell_off");
}

void DialogSettings::OnClickSound()
{
    const bool on = !GameManager::soundSetting;
    // Saving comes before any change to the sound. If it fails, music, mute and label stay as they
    // were, in step with the setting still in force.
    if (!GameManager::SaveSoundSetting(on)) {
        GameManager::CreateNotStoredDialog();
        return;
    }
    // A video's soundtrack is only muted, so that it is there again when sound comes back.
    if (mplayerCtrl)
        mplayerCtrl->SetMuted(!on);
    // Tells whether the music now playing is the video's own soundtrack. If so, the mute above is
    // enough and StopMusic is skipped. Without a scene, music is neither stopped nor started, and
    // only the mute and the labels change.
    const bool hearsVideo = mplayerCtrl && audio::CurrentMusic() == mplayerCtrl->soundtrack;
    if (mCurScene && !on && !hearsVideo)
        StopMusic();
    if (mCurScene && on && mCurAudioClip)
        PlayMusic(mCurAudioClip);
    _Refresh();
}

void DialogSettings::OnNotificationTogglePressed()
{
    const bool wanted = !NotificationManager::isUserAllowNotification();
    // The call returns the setting now in force, so a value other than `wanted` means that the
    // change did not take. There is no early return: the code below goes by the state in force and
    // not by the wish.
    if (NotificationManager::instance()->SetAllowNotification(wanted) != wanted)
        GameManager::CreateNotStoredDialog();
    FirebaseManager& push = *FirebaseManager::instance();
    if (NotificationManager::IsNotificationEnabled()) {
        push.SetToken();
        push.SubscribeTopics();
    } else {
        push.ClearToken();
        push.UnsubscribeAll();
    }
    _Refresh();
}

void DialogSettings::OnButtonGraphicsSettingsPressed()
{
    GameManager::OpenDialog<DialogGraphicsSettings>();
}

void DialogSettings::OnClickControl()
{
    if (GameInputController::IsTouchMode())
        GameManager::OpenDialog<DialogControls>();
    else
        GameManager::OpenDialog<DialogControllerMapping>();
}

void DialogSettings::OnClickInformation()
{
    if (IsOnlineElseOfferRetry(Bind(this, &DialogSettings::OnClickInformation)))
        GameManager::OpenDialog<DialogInformation>();
}

void DialogSettings::OnClickHelpCenter()
{
    if (IsOnlineElseOfferRetry(Bind(this, &DialogSettings::OnClickHelpCenter)))
        ZendeskManager::instance()->OpenHelpCenter(HelpCenterWindow::none);
}

void DialogSettings::OnClickKolmarShopButton()
{
    device::OpenUrl(WebviewManager::LinkKolmarShop());
    GameManager::PlaySfx(SFX_ID::OPEN);
}

void DialogSettings::OnInterestBasedAds()
{
    AdChoice{.origin = "setting"}.ShowAdvertisingConsent();
}

void DialogSettings::OnClickInvite()
{
    // The sign-in variant changes only the dialog shown when offline. It tests the connection, not
    // the account, so being online is enough to share.
    if (IsOnlineElseOfferSignInRetry(Bind(this, &DialogSettings::OnClickInvite), "SignInFB"))
        device::ShareText({}, CorvaneSDK::instance()->GenerateLinkInviteFriend());
    GameManager::PlaySfx(SFX_ID::OPEN);
}

void DialogSettings::OnClickCloud()
{
    // Three outcomes: with a valid sign-in the choice is flipped at once, without a connection
    // test; otherwise an online player is asked to sign in, and an offline one gets the retry,
    // which starts again from this check.
    if (AccountManager::IsAuthenticated() && ServicesManager::isAccessTokenValid()) {
        AccountManager::instance()->ChooseCloudSave(!AccountManager::instance()->IsCloudSave());
        _Refresh();
    } else if (IsOnlineElseOfferSignInRetry(Bind(this, &DialogSettings::OnClickCloud))) {
        ServicesManager::instance()->ShowRequiredSignIn();
    }
}

void DialogSettings::OnClickChangeAge()
{
    // Both flags are cleared, so that neither the back button nor an indirect close dismisses the
    // age gate.
    if (auto* ageGate = GameManager::OpenDialog<DialogAgeGate>())
        ageGate->canBeClosedIndirectly = ageGate->canBeClosedByPhysicalBackBtn = false;
}

void DialogSettings::OnGameVersionButtonSelected()
{
    GameManager::OpenDialog<DialogSelectGameVersion>();
}

void DialogSettings::OnClickSendMessage()
{
    if (IsOnlineElseOfferRetry(Bind(this, &DialogSettings::OnClickSendMessage)))
        OnClickSendMail();
    GameManager::PlaySfx(SFX_ID::OPEN);
}

void DialogSettings::OnClickSendMail()
{
    GameManager::mLoadingDialog = GameManager::CreateLoadingDialog("", LoadKey("_DIALOG_PROCESSING"));
    // The link needs the advertising ID, which arrives through a callback; the loading dialog
    // covers the wait and is closed before the mail opens. The lambda captures nothing, so it does
    // not depend on this dialog still being there.
    GameManager::instance()->AndroidOpenEmailApp([](const std::string& advertisingId) {
        GameManager::FinishLoadingDialog();
        device::OpenUrl(
            SupportMailLink(CorvaneSDK::instance()->playerID(), advertisingId, AccountManager::IsUnderage()));
    });
}

} // namespace zarnok
