/*
 * Carries a lobby dialog from the backend's answer to the relay connection and on into play.
 * EnterRoom's callback drops any earlier connection, listens, and hands the result to the
 * multiplayer client; ReportRefusal handles the failure side. Closing while still listening leaves
 * the room, whereas StartPlay stops listening first and marks play as starting, so that closing
 * the dialog does not disconnect.
 */
#include "multiplayer/dialogs/LobbyDialog.h"

#include "frame/config/GameConfigs.h"
#include "frame/localization/MyLocalizationManager.h"
#include "menus/MainMenuScene.h"
#include "multiplayer/MultiplayerManager.h"

namespace zarnok {
namespace {

using enum MultiEvent;

MultiplayerManager& Client()
{
    return *MultiplayerManager::Instance();
}

std::string OrServerError(const std::string& message)
{
    return message.empty() ? "_MESSAGE_MULTI_SERVER_ERROR" : message;
}

} // namespace

void LobbyDialog::OnClose(const std::string& data)
{
    // Set before anything else, so that a lobby answer arriving from here on is dropped by the
    // callbacks below.
    _closed = true;
    if (_listening)
        LeaveRoom();
    BaseGameDialog::OnClose(data);
}

void LobbyDialog::Listen(const MultiEvents& besides)
{
    _listening = true;
    Client().addListeners(Listener(),
                          {CONNECTING, CONNECTION_SUCCESS, CONNECTION_FAILED, CONNECTION_LOST, LOGIN_FAILED});
    Client().addListeners(Listener(), besides);
}

void LobbyDialog::StopListening()
{
    _listening = false;
    Client().removeListener(Listener());
}

void LobbyDialog::LeaveRoom()
{
    // Listening ends before the disconnect, so the dialog does not hear of a connection that it
    // closes itself.
    StopListening();
    if (!_playIsStarting)
        Client().Disconnect(false);
}

CorvaneSDK::OnSucceed<LoobyDataResult> LobbyDialog::EnterRoom(MultiEvents besides)
{
    return Guard([this, besides = std::move(besides)](const LoobyDataResult& result) {
        if (_closed)
            return;
        // A refused login leaves its connection open, and connecting over it would drop the new listeners.
        LeaveRoom();
        // Listening must begin before the result is handed on, or events raised while connecting
        // could be missed.
        Listen(besides);
        Client().onLoobyResult(result);
    });
}

CorvaneSDK::OnFailed LobbyDialog::ReportRefusal()
{
    return Guard([this](int, const std::string& message) {
        if (!_closed)
            OnLobbyRefused(OrServerError(message));
    });
}

void LobbyDialog::OnLobbyRefused(const std::string& message)
{
    SetLoading(false);
    ShowConnectionMessage(message);
}

std::string LobbyDialog::VersionText()
{
    return std::to_string(GameConfigs::GameClientVersion);
}

void LobbyDialog::SendLogin()
{
    Client().sendLogin(GameConfigs::GameCode, GameConfigs::GameClientVersion);
}

void LobbyDialog::StartPlay(GameManager::PlayingMode mode)
{
    StopListening();
    _playIsStarting = true;
    // The fade stops taps, but not keys.
    GameManager::mainMenuScene->lockAllButtons = true;
    GameManager::modePlay = mode;
    GameManager::mainMenuScene->regionStart()->StartCorvane();
}

std::string LobbyDialog::ReasonFor(MultiEvent e, const MultiEventData& data)
{
    if (e == CONNECTION_FAILED)
        return "_MESSAGE_CONNECTION_FAILED";
    if (e == CONNECTION_LOST)
        return "_MESSAGE_CONNECTION_LOST";
    // Events other than the two above may carry the server's text. Data of another kind gives a
    // null pointer here, and that, like an empty text, ends as the general server error.
    const auto* cause = std::get_if<std::string>(&data);
    return OrServerError(cause ? *cause : "");
}

void LobbyDialog::ShowConnectionMessage(const std::string& message)
{
    GameManager::CreateConfirmationDialog("", "Connection", LoadKey(message));
}

void LobbyDialog::ShowNotice(std::string_view key)
{
    GameManager::CreateConfirmationDialog("", LoadKey(key), false);
}

} // namespace zarnok
