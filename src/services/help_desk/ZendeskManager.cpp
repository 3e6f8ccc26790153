/*
 * Runs the help desk from opening to closing and polls it for unread answers. OpenHelpCenter
 * prepares the session and dialog and starts the name prompt; ShowZendeskHelp then runs ShowView,
 * which waits for the advertising id and the session before the page appears, and CloseZendesk
 * takes these down again. The poll shares the same session. Its countdown, _secondsToPoll, is
 * empty until the poll is armed and while an answer is on its way.
 */
#include "services/help_desk/ZendeskManager.h"

#include "frame/GameManager.h"
#include "platform/device/Device.h"
#include "platform/device/Settings.h"
#include "platform/scene/World.h"
#include "platform/sdk/AdvertisingIdentifier.h"
#include "platform/sdk/Sdk.h"
#include "platform/storage/Prefs.h"
#include "platform/video/VideoPlayer.h"
#include "services/help_desk/DialogHelpDesk.h"
#include "services/help_desk/ZendeskConstant.h"
#include "services/newsletter/SignUpChecks.h"
#include "services/notifications/NotificationManager.h"

namespace zarnok {
namespace {

using Page = sdk::HelpDeskSession::Page;

constexpr float kFirstPollSeconds = 15;
constexpr float kRetrySeconds = 5;
constexpr std::string_view kUserNameKey = "Zendesk-UserName";
constexpr std::string_view kEmailKey = "Zendesk-Email";

/// By `HelpCenterWindow`.
constexpr std::array kPages{Page::Menu, Page::Articles, Page::Tickets, Page::NewRequest};

void MuteMenuVideo(bool muted)
{
    if (auto* video = World::Find<VideoPlayer>())
        video->SetMuted(muted);
}

Task<std::string> AdvertisingValues()
{
    // The completion lives in the coroutine's frame, so it outlasts the wait for the SDK's
    // callback.
    Completion<std::string> id;
    sdk::Get<sdk::AdvertisingIdentifier>().Request(sdk::OnMainThread(id));
    co_return co_await id;
}

} // namespace

void ZendeskManager::Awake()
{
    CorvaneMonoSingleton::Awake();
    _zendeskInfo = {settings::GetString("helpDeskAppId"), settings::GetString("helpDeskClientId")};
}

void ZendeskManager::Start()
{
    _translations = sdk::Get<sdk::HelpDesk>().ReadTranslations();
}

std::string ZendeskManager::Localize(std::string_view key)
{
    if (const ZendeskManager* manager = instance()) {
        if (const auto found = manager->_translations.find(key); found != manager->_translations.end())
            return found->second;
    }
    return std::string(key);
}

void ZendeskManager::onInitZendesk()
{
    if (!_session)
        _session = sdk::Get<sdk::HelpDesk>().Start(_zendeskInfo.appId, _zendeskInfo.clientId);
}

void ZendeskManager::OpenHelpCenter(HelpCenterWindow helpCenterWindow)
{
    _window = helpCenterWindow;
    onInitZendesk();
    if (!_dialog)
        _dialog = GameManager::OpenDialog<DialogHelpDesk>();
    if (!_dialog)
        return;
    // With this set, however the dialog goes, the session is closed too.
    _dialog->onLeave = Bind(this, &ZendeskManager::CloseZendesk);
    _dialog->UserInput().Init(*this);
    MuteMenuVideo(true);
}

void ZendeskManager::OpenHelpCenterCategory(std::int64_t categoryId)
{
    // The limit needs a session, so it is started here; the call within OpenHelpCenter then finds
    // it and leaves it as it is.
    onInitZendesk();
    _session->LimitArticlesTo(categoryId);
    OpenHelpCenter(HelpCenterWindow::FAQ);
}

void ZendeskManager::ShowZendeskHelp()
{
    // A second request replaces a view still waiting to appear.
    _showing.Stop();
    if (_dialog)
        _showing = StartRoutine(ShowView());
}

Routine ZendeskManager::ShowView()
{
    _dialog->ShowWaiting();
    // CloseZendesk stops this routine before it drops the session and dialog, so both are still
    // there after each wait.
    const std::string advertisingId = co_await AdvertisingValues();
    while (!_session->IsInitialised())
        co_await Seconds(0.1f);

    SetInvisibleCustomFields(advertisingId);
    // The window's numeric value is the index, so the enum and kPages must keep the same order.
    _session->Show(_dialog->ShowHost(), kPages.at(static_cast<std::size_t>(_window)));
    _isOpened = _window != HelpCenterWindow::none;
}

void ZendeskManager::SetInvisibleCustomFields(const std::string& advertisingId)
{
    _session->SetRequestDefaults({.userName = prefs::GetString(ZendeskConstant::zendesk_username),
                                  .subject = device::App().productName + " support",
                                  .hiddenFields = ZendeskConstant::InvisibleCustomFields(advertisingId)});
}

void ZendeskManager::GoBack()
{
    if (!_session || !_session->GoBack())
        CloseZendesk();
}

void ZendeskManager::CloseZendesk()
{
    _showing.Stop();
    _session.reset();
    _isOpened = false;
    // The video goes back to the player's sound setting, which may itself be mute.
    MuteMenuVideo(!GameManager::soundSetting);
    // An answer that was on its way has ended with the session.
    if (_isPollArmed && !_secondsToPoll)
        _secondsToPoll = kRetrySeconds;

    // Leave finds onLeave set when the close began here, and clears it so that the dialog does not
    // call back. When the dialog closed first, onLeave is already empty and Leave does nothing.
    if (DialogHelpDesk* dialog = std::exchange(_dialog, nullptr))
        dialog->Leave();
}

void ZendeskManager::onTriggerCSRequest(bool /*force*/)
{
    onInitZendesk();
    // Later calls leave a running countdown alone.
    if (!std::exchange(_isPollArmed, true))
        _secondsToPoll = kFirstPollSeconds;
}

void ZendeskManager::Update()
{
    if (!_secondsToPoll)
        return;
    *_secondsToPoll -= Clock::DeltaTime();
    if (*_secondsToPoll <= 0)
        onHandleRequestCS();
}

void ZendeskManager::onHandleRequestCS()
{
    if (!_session || !_session->IsInitialised()) {
        _secondsToPoll = kRetrySeconds;
        return;
    }
    // An empty countdown keeps Update from asking again before OnUpdates sets the next one.
    _secondsToPoll.reset();
    _session->GetUpdates(Bind(this, &ZendeskManager::OnUpdates));
}

void ZendeskManager::OnUpdates(int unread)
{
    _secondsToPoll = TIME_REQUEST;
    if (unread == 0)
        return;
    _session->MarkRequestsAsRead();
    NotificationManager::instance()->ShowZDToastMessage();
}

std::string ZendeskManager::UserName()
{
    return prefs::GetString(kUserNameKey);
}

void ZendeskManager::SetUserName(std::string_view name)
{
    prefs::SetString(kUserNameKey, name);
}

std::string ZendeskManager::Email()
{
    return prefs::GetString(kEmailKey);
}

bool ZendeskManager::SetEmail(std::string_view email)
{
    // A rejected address leaves the stored one unchanged.
    const bool isValid = newsletter::IsValidEmail(email);
    if (isValid)
        prefs::SetString(kEmailKey, email);
    return isValid;
}

} // namespace zarnok
