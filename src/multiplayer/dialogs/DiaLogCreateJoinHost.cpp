/*
 * Runs the room dialog in four forms, chosen by the data it opens with: host or join, local or
 * online. `SetUp` stores the role, the type and the handler behind the shared confirm button.
 * Local play goes through the emulator library's lobby, which `Update` polls for a guest when
 * hosting and a routine uses when joining. Online play goes through requests and the events that
 * reach `OnMultiEvent`. Both paths end in `StartPlay`; closing without it tears the room down.
 */
#include "multiplayer/dialogs/DiaLogCreateJoinHost.h"

#include "frame/config/GameConfigs.h"
#include "frame/localization/MyLocalizationManager.h"
#include "multiplayer/RoomCode.h"
#include "multiplayer/dialogs/RoomWidgets.h"
#include "platform/scene/MainThread.h"
#include "platform/ui/InputField.h"

namespace zarnok {
namespace {

using enum MultiEvent;
using Self = DiaLogCreateJoinHost;

constexpr size_t kShortestLocalCode = 4;
constexpr float kLocalConnectSeconds = 0.5f;
constexpr ui::Material kGreyedOut{.greyscale = true};

} // namespace

// The join words must match whole, while the host words are prefixes with the room after them.
// Other data runs no `SetUp`, so a freshly built dialog keeps both panels hidden and its confirm
// button does nothing.
void DiaLogCreateJoinHost::OnOpen(const std::string& data)
{
    using enum DialogHostType;
    constexpr auto kLocal = DialogMultiplayerType::LOCAL;
    constexpr auto kOnline = DialogMultiplayerType::ONLINE;

    // Before the base opens it, which links the navigation past the hidden widgets.
    if (data == kLocalJoin) {
        SetUp(CLIENT, kLocal, &Self::OnLocalJoinHostClicked, "_DIALOG_BUTTON_OK");
    } else if (data == kOnlineJoin) {
        SetUp(CLIENT, kOnline, &Self::OnOnlineJoinHostClicked, "_DIALOG_BUTTON_OK");
    } else if (data.starts_with(kLocalHost)) {
        SetUp(HOST, kLocal, &Self::OnCloseClicked, "_DIALOG_BUTTON_OK");
        // The array's size counts the terminating null, hence the minus one: "LocalHost:1296"
        // leaves "1296", which is shown as "100".
        _generatedRoomCode->SetText(RoomCodeOf(data.substr(std::size(kLocalHost) - 1)));
        // The confirm button already closes the dialog in this form.
        _btnClose->SetActive(false);
    } else if (data.starts_with(kOnlineHost)) {
        SetUp(HOST, kOnline, &Self::OnInviteClick, "_DIALOG_BUTTON_INVITE");
        _generatedRoomCode->SetText(data.substr(std::size(kOnlineHost) - 1));
        Listen({STATUS_CHANGED});
    }
    LobbyDialog::OnOpen(data);
    // The code is what a player comes here to type; the close button, first of the dialog's buttons, is not.
    if (_hostType == DialogHostType::CLIENT)
        _inputRoomCode->Select();
}

void DiaLogCreateJoinHost::SetUp(DialogHostType role, DialogMultiplayerType type, Handler confirmAction,
                                 std::string_view confirmKey)
{
    _hostType = role;
    _multiplayerType = type;
    _confirmAction = confirmAction;
    // The lobby may fail to open, so `_lobby` can stay empty and each later use has to test it
    // first.
    if (IsLocal())
        if (const auto lobby = ombrix::OpenLobby())
            _lobby = *lobby;

    const bool joins = role == DialogHostType::CLIENT;
    _obJoinHost->SetActive(joins);
    _obCreateHost->SetActive(!joins);
    _title->SetText(LoadKey(joins ? "_MULTIPLAYER_JOIN" : "_ROOM_ID"));
    _btnConfirm->label->SetText(LoadKey(confirmKey));
}

void DiaLogCreateJoinHost::Update()
{
    LobbyDialog::Update();
    if (_hostType == DialogHostType::CLIENT) {
        // Worked out each frame, so the button follows the typing: a local code needs four
        // characters, an online one just one.
        _btnConfirm->interactable = _inputRoomCode->GetText().size() >= (IsLocal() ? kShortestLocalCode : 1);
        _btnConfirm->background->material = _btnConfirm->interactable ? nullptr : &kGreyedOut;
    } else if (_hostType == DialogHostType::HOST && _lobby) {
        PollForGuest();
    }
}

void DiaLogCreateJoinHost::PollForGuest()
{
    _lobby->WaitingForClientConnectedOmbrix();
    if (!_lobby->IsClientConnectedOmbrix())
        return;
    _lobby->SetEmulatorForMultiPlayerOmbrix();
    StartLocalPlay();
}

void DiaLogCreateJoinHost::StartLocalPlay()
{
    // Ends the polling in `Update`, which would otherwise find the same guest again in the next
    // frame.
    _hostType = DialogHostType::NONE;
    // Play has to be starting before the dialog closes, or `OnClose` would destroy the connection
    // just made.
    StartPlay(GameManager::PlayingMode::Multiplayer_Local);
    OnCloseClicked("");
}

void DiaLogCreateJoinHost::OnConfirmButtonClicked(const std::string& data)
{
    // While a request is loading or play is starting, a further press is ignored, so it can't
    // start a second join or close the dialog.
    if (_confirmAction && !IsLoading() && !IsPlayStarting())
        (this->*_confirmAction)(data);
}

void DiaLogCreateJoinHost::OnLocalJoinHostClicked(const std::string&)
{
    if (_inputRoomCode->GetText().empty())
        return;
    SetLoading(true);
    _localJoin = StartLastingRoutine(JoinLocalHostIE(_inputRoomCode->GetText()));
}

Routine DiaLogCreateJoinHost::JoinLocalHostIE(std::string code)
{
    const auto number = DecodeBase36(code);
    // A code that does not decode is reported as wrong; 0, a missing lobby and a client that can't
    // be created give the failure notice instead.
    if (!number || *number == 0 || !_lobby || !_lobby->CreateClientOmbrix(*number, GameConfigs::Port)) {
        SetLoading(false);
        ShowNotice(number ? "_DIALOG_CREATEJOIN_CONTENT_INIT_FAIL" : "_DIALOG_CREATEJOIN_CONTENT_WRONG_CODE");
        co_return;
    }

    const mainthread::WorkInFlight connecting;
    _lobby->SetEmulatorForMultiPlayerOmbrix();
    // Switched on just for the wait below, and off again once the result has been read.
    _lobby->ForcedOnlineThreadUpdateOmbrix(true);
    co_await Seconds(kLocalConnectSeconds);
    const bool connected = _lobby->IsClientConnectedtoServerOmbrix() != 0;
    _lobby->ForcedOnlineThreadUpdateOmbrix(false);

    SetLoading(false);
    if (connected) {
        StartLocalPlay();
    } else {
        // The client was created although no host answered, so it is destroyed before the player
        // tries another code.
        _lobby->DestroyedClientServerOmbrix();
        ShowNotice("_DIALOG_CREATEJOIN_CONTENT_WRONG_CODE");
    }
}

void DiaLogCreateJoinHost::OnOnlineJoinHostClicked(const std::string&)
{
    if (_inputRoomCode->GetText().empty())
        return;
    SetLoading(true);
    CorvaneSDK::instance()->FindMachineRequest(GameConfigs::GameCode, VersionText(), _inputRoomCode->GetText(),
                                               EnterRoom({STATUS_CHANGED}), ReportRefusal());
}

void DiaLogCreateJoinHost::OnLobbyRefused(const std::string& message)
{
    LeaveRoom(); // behind another dialog this one cannot close
    OnCloseClicked("");
    LobbyDialog::OnLobbyRefused(message);
}

void DiaLogCreateJoinHost::OnMultiEvent(MultiEvent e, const MultiEventData& data)
{
    // A failed or lost connection goes through this class's `OnLobbyRefused`, which leaves the
    // room and closes. A refused login calls the base version directly and skips both steps.
    if (e == CONNECTING)
        SetLoading(true);
    else if (e == CONNECTION_SUCCESS)
        SendLogin();
    else if (e == CONNECTION_FAILED || e == CONNECTION_LOST)
        OnLobbyRefused(ReasonFor(e, data));
    else if (e == LOGIN_FAILED)
        LobbyDialog::OnLobbyRefused(ReasonFor(e, data));
    else if (e == STATUS_CHANGED && IsRoomReady(data))
        StartPlay(GameManager::PlayingMode::Multiplayer_Online);
}

void DiaLogCreateJoinHost::OnInviteClick(const std::string&)
{
    room::ShareInvitation(_generatedRoomCode->GetText());
}

void DiaLogCreateJoinHost::OnClose(const std::string& data)
{
    if (!IsPlayStarting())
        DestroyedClientServer(data);
    LobbyDialog::OnClose(data);
}

void DiaLogCreateJoinHost::DestroyedClientServer(const std::string&)
{
    // Online there is no library connection to destroy, only a room to leave.
    if (!IsLocal())
        return LeaveRoom();
    if (!_lobby)
        return;
    // A routine stopped during its wait never reaches its own line that switches this off.
    if (_localJoin.IsRunning())
        _lobby->ForcedOnlineThreadUpdateOmbrix(false);
    // Must come before the reset, since the routine goes on using `_lobby` after its wait.
    _localJoin.Stop();
    _lobby->DestroyedClientServerOmbrix();
    _lobby.reset();
}

} // namespace zarnok
