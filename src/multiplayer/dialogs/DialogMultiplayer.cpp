/*
 * Runs the two-player menu, online or local. Online, quick join and create send a request and then
 * follow the relay's events: a connection sends the login, and a successful login opens the dialog
 * that waits for the other player. Local create instead starts a server through the emulator
 * library and passes on its number. `_isQuickJoin` is set before each online request, because the
 * login event reads it to choose the waiting dialog.
 */
#include "multiplayer/dialogs/DialogMultiplayer.h"

#include "frame/config/GameConfigs.h"
#include "frame/localization/MyLocalizationManager.h"
#include "multiplayer/dialogs/DiaLogCreateJoinHost.h"
#include "multiplayer/dialogs/DialogQuickJoinRoom.h"
#include "multiplayer/dialogs/MenuLock.h"
#include "platform/device/Device.h"
#include "platform/emulator/EmulatorLibrary.h"

namespace zarnok {

using enum MultiEvent;

void DialogMultiplayer::OnOpen(const std::string& data)
{
    _multiplayerType = data == "ONLINE" ? DialogMultiplayerType::ONLINE : DialogMultiplayerType::LOCAL;
    // Needs the type from the line above, as the tiles and the title depend on it.
    BuildChoices();
    LobbyDialog::OnOpen(data);
}

bool DialogMultiplayer::TakesInput() const
{
    return !menulock::IsOn() && !IsLoading();
}

void DialogMultiplayer::OnInfoClick()
{
    // The menu lock is not asked here, unlike for the other buttons; just loading blocks the help
    // text.
    if (_multiplayerType == DialogMultiplayerType::NONE || IsLoading())
        return;
    const std::string text =
        LoadKey(IsOnline() ? "_DIALOG_WAITING_MULTI_ONLINE_CONTAIN_HOWTO" : "_DIALOG_WAITING_MULTI_CONTAIN_HOWTO");
    GameManager::CreateConfirmationDialog("", LoadKey("_DIALOG_WAITING_MULTI_TITLE_HOWTO"), "\n" + text + "\n");
}

void DialogMultiplayer::OnQuickJoinClicked()
{
    if (!TakesInput())
        return;
    _isQuickJoin = true;
    SetLoading(true);
    // Unlike a create, this also listens for the room's status: if the room is reported ready
    // before the login event, play starts from this menu without a waiting dialog.
    CorvaneSDK::instance()->QuickJoinMachineRequest(GameConfigs::GameCode, VersionText(),
                                                    EnterRoom({LOGIN_SUCCESS, STATUS_CHANGED}), ReportRefusal());
}

void DialogMultiplayer::OnCreateHostClicked()
{
    if (!TakesInput())
        return;
    if (IsOnline()) {
        _isQuickJoin = false;
        SetLoading(true);
        CorvaneSDK::instance()->CreateMachineRequest(GameConfigs::GameCode, VersionText(), EnterRoom({LOGIN_SUCCESS}),
                                                     ReportRefusal());
    } else {
        CreateLocalHost();
    }
    menulock::ReleaseSoon();
}

void DialogMultiplayer::CreateLocalHost()
{
    if (const auto lobby = ombrix::OpenLobby()) {
        for (const std::string& address : device::OwnAddresses()) {
            // A result of 0 means no server on this address, so the next one is tried. The first
            // that works ends the search, and the failure notice appears when none does.
            if (const uint32_t number = lobby->CreateServerOmbrix(address.c_str(), GameConfigs::Port)) {
                GameManager::OpenDialog<DiaLogCreateJoinHost>(DiaLogCreateJoinHost::kLocalHost +
                                                              std::to_string(number));
                return;
            }
        }
    }
    ShowNotice("_DIALOG_CREATEJOIN_CONTENT_INIT_FAIL");
}

void DialogMultiplayer::OnCancelCreateHost(const std::string&)
{
    // `CreateLocalHost` keeps no lobby, so one is opened anew to destroy the server.
    if (const auto lobby = ombrix::OpenLobby())
        lobby->DestroyedClientServerOmbrix();
}

void DialogMultiplayer::OnJoinHostClicked()
{
    if (!TakesInput())
        return;
    GameManager::OpenDialog<DiaLogCreateJoinHost>(IsOnline() ? DiaLogCreateJoinHost::kOnlineJoin
                                                             : DiaLogCreateJoinHost::kLocalJoin);
    menulock::ReleaseSoon();
}

void DialogMultiplayer::OnMultiEvent(MultiEvent e, const MultiEventData& data)
{
    if (e == CONNECTION_SUCCESS) {
        SendLogin();
    } else if (e == CONNECTION_FAILED || e == CONNECTION_LOST || e == LOGIN_FAILED) {
        // The room is given up before the reason is shown, so a new attempt starts without the old
        // one.
        LeaveRoom();
        OnLobbyRefused(ReasonFor(e, data));
    } else if (e == LOGIN_SUCCESS) {
        OnLoggedIn(std::get<proto::LoginResponse>(data));
    } else if (e == STATUS_CHANGED && IsRoomReady(data)) {
        SetLoading(false);
        StartPlay(GameManager::PlayingMode::Multiplayer_Online);
    }
}

void DialogMultiplayer::OnLoggedIn(const proto::LoginResponse& response)
{
    SetLoading(false);
    // Comes before the next dialog opens and registers itself, since an event has just one
    // listener.
    StopListening();
    const std::string data = DiaLogCreateJoinHost::kOnlineHost + response.accessCode;
    if (_isQuickJoin)
        GameManager::OpenDialog<DialogQuickJoinRoom>(data);
    else
        GameManager::OpenDialog<DiaLogCreateJoinHost>(data);
}

} // namespace zarnok
