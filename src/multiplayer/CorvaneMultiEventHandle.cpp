/*
 * Turns client events into dialogs and menu events into requests, with `_currentState` remembering
 * the interruption on screen so that a repeated event does not rebuild it. A session goes from the
 * login sent on CONNECTION_SUCCESS to the ready message sent when STATUS_CHANGED reports a full
 * room; from there `Play` and `Interrupt` switch between the game and its dialogs.
 */
#include "multiplayer/CorvaneMultiEventHandle.h"

#include "emulator/PlayGameScene.h"
#include "frame/GameManager.h"
#include "frame/config/GameConfigs.h"
#include "frame/localization/MyLocalizationManager.h"
#include "frame/scenes/SceneController.h"
#include "multiplayer/MultiplayerManager.h"

namespace zarnok {
namespace {

using enum MultiEvent;
using enum proto::MachineStatusCode;

PlayGameScene& Scene()
{
    return *GameManager::playGameScene;
}

} // namespace

CorvaneMultiEventHandle::CorvaneMultiEventHandle(MultiplayerManager& multiplayerManager)
    : _multiplayerManager(&multiplayerManager)
{
    multiplayerManager.addListeners(
        {this, &CorvaneMultiEventHandle::OnMultiConnectionEvent},
        {CONNECTING, CONNECTION_SUCCESS, CONNECTION_FAILED, CONNECTION_LOST, LOGIN_FAILED, STATUS_CHANGED});
    multiplayerManager.addListeners({this, &CorvaneMultiEventHandle::OnMultiInterruptionEvent},
                                    {PLAYER_PAUSED, PLAYER_RESUMED, PLAYER_LEAVE});
}

CorvaneMultiEventHandle::~CorvaneMultiEventHandle()
{
    if (!_multiplayerManager)
        return;
    _multiplayerManager->removeListener({this, &CorvaneMultiEventHandle::OnMultiConnectionEvent});
    _multiplayerManager->removeListener({this, &CorvaneMultiEventHandle::OnMultiInterruptionEvent});
}

void CorvaneMultiEventHandle::OnMultiConnectionEvent(MultiEvent e, const MultiEventData& data)
{
    if (e == CONNECTION_SUCCESS) {
        _multiplayerManager->sendLogin(GameConfigs::GameCode, GameConfigs::GameClientVersion);
    } else if (e == CONNECTION_FAILED || e == CONNECTION_LOST) {
        if (Interrupt(StateEvent::RETRY_FROM_DISCONECT_MENU))
            Scene().ShowWaitingDialogWithRetry(OnBacktoMainMenu, OnRetryConnection);
    } else if (e == LOGIN_FAILED) {
        // The cause serves as a localization key; when missing or empty, it gives way to a fixed
        // text.
        const auto* cause = std::get_if<std::string>(&data);
        const std::string text = cause && !cause->empty() ? *cause : "Exception in server-side";
        Scene().CloseAllDialog();
        GameManager::CreateConfirmationDialog("", "Connection", LoadKey(text), OnBacktoMainMenu);
    } else if (e == STATUS_CHANGED && IsRoomReady(data)) {
        _multiplayerManager->sendReady();
        Play();
    }
}

// The client's stored status decides, not the event alone: a PLAYER_RESUMED while the machine is
// still paused goes to `OnPaused`, which picks the pause menu or the waiting dialog by the owner.
void CorvaneMultiEventHandle::OnMultiInterruptionEvent(MultiEvent e, const MultiEventData&)
{
    if (e == PLAYER_LEAVE) {
        if (Interrupt(StateEvent::WAITTING_OTHER_PLAYER_DISCONECT_MENU))
            Scene().ShowWaitingDialogWithCode(_multiplayerManager->accessKey, OnBacktoMainMenu, false, true,
                                              _multiplayerManager->wattingSeconds);
    } else if (e == PLAYER_RESUMED && _multiplayerManager->cloudState.status == STATE_RUNNING) {
        Play();
    } else if (e == PLAYER_RESUMED || e == PLAYER_PAUSED) {
        OnPaused();
    }
}

void CorvaneMultiEventHandle::OnPaused()
{
    const proto::MachineStatus& machine = _multiplayerManager->cloudState;
    if (machine.status != STATE_PAUSEED) {
        GameManager::CreateConfirmationDialog(
            "", "Error", fmt::format("Error with cloudState:{} owner:{}", NameOf(machine.status), machine.owner));
    } else if (machine.owner == _multiplayerManager->playerId) {
        // When the player opened the menu, `SendRequest` has already set PAUSE_MENU, so the
        // relay's report opens nothing more. A pause sent by ON_ENTER_BACKGROUND leaves the state
        // at PLAYING, and the menu opens here.
        if (Interrupt(StateEvent::PAUSE_MENU))
            Scene().OnPauseButtonClicked();
    } else if (Interrupt(StateEvent::WAITING_MENU)) {
        Scene().ShowWaitingDialog(OnBacktoMainMenu, true, _multiplayerManager->wattingSeconds);
    }
}

bool CorvaneMultiEventHandle::Interrupt(StateEvent state)
{
    // Stored before the dialogs close, so an ON_EXIT_PAUSE_MENU sent during the closing would find
    // the new state and ask for no resume.
    if (std::exchange(_currentState, state) == state)
        return false;
    Scene().CloseAllDialog();
    return true;
}

void CorvaneMultiEventHandle::Play()
{
    _currentState = StateEvent::PLAYING;
    Scene().CloseWaitingDialog();
}

void CorvaneMultiEventHandle::SendRequest(MenuEvent even)
{
    switch (even) {
    case MenuEvent::ON_ENTER_PAUSE_MENU:
        // A menu opened by `OnPaused` finds PAUSE_MENU already set, so the relay is not asked to
        // pause again.
        if (std::exchange(_currentState, StateEvent::PAUSE_MENU) != StateEvent::PAUSE_MENU)
            _multiplayerManager->sendPause(proto::PauseStatusCode::STATUS_MAINMENU);
        break;
    case MenuEvent::ON_EXIT_PAUSE_MENU:
        // The state stays PAUSE_MENU here; it changes when the client reports the resume and
        // `Play` runs.
        if (_currentState == StateEvent::PAUSE_MENU)
            _multiplayerManager->sendResume();
        break;
    case MenuEvent::ON_ENTER_BACKGROUND:
        _multiplayerManager->sendPause(proto::PauseStatusCode::STATUS_INTERRUPT);
        break;
    case MenuEvent::ON_ENTER_FOREGROUND:
        _multiplayerManager->sendResume();
        break;
    case MenuEvent::ON_BACK_TO_MAINMENU:
        _multiplayerManager->Disconnect(false);
        break;
    }
}

// Static and going through Instance(), so a dialog can hold this callback without holding the
// handler.
void CorvaneMultiEventHandle::OnBacktoMainMenu(const std::string&)
{
    MultiplayerManager::Instance()->Disconnect(false);
    SceneController::instance()->ChangeScene("MainMenu");
}

void CorvaneMultiEventHandle::OnRetryConnection(const std::string&)
{
    // Keeps the listeners, unlike Disconnect, so this handler hears the new connection and logs in
    // again.
    MultiplayerManager::Instance()->Reconnect();
}

} // namespace zarnok
