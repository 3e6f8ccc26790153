/*
 * Counts down in a quick-joined room and starts play once the room is ready. When time runs out or
 * the connection fails, it leaves the room and offers a retry, which creates a new room. The login
 * to that room leads back into `WaitIn`, so the first wait and later ones share the same path.
 */
#include "multiplayer/dialogs/DialogQuickJoinRoom.h"

#include "frame/config/GameConfigs.h"
#include "frame/localization/MyLocalizationManager.h"
#include "multiplayer/dialogs/DiaLogCreateJoinHost.h"
#include "multiplayer/dialogs/RoomWidgets.h"
#include "platform/codec/Strings.h"

namespace zarnok {
namespace {

using enum MultiEvent;

constexpr auto kNobodyCame = "_DIALOG_WAITING_MULTI_CONTENT_QUICKJOIN_2";

} // namespace

void DialogQuickJoinRoom::OnLoaded(const std::string& data)
{
    LobbyDialog::OnLoaded(data);
    constexpr std::string_view kPrefix = DiaLogCreateJoinHost::kOnlineHost;
    WaitIn(data.starts_with(kPrefix) ? data.substr(kPrefix.size()) : "");
}

void DialogQuickJoinRoom::OnClose(const std::string& data)
{
    _countdown.Stop();
    LobbyDialog::OnClose(data);
}

void DialogQuickJoinRoom::WaitIn(std::string_view roomCode)
{
    // Kept as a format, so that each second fills in a new number without looking the texts up
    // again.
    _formatWaitingClient = LoadKey("_DIALOG_WAITING_MULTI_CONTENT_QUICKJOIN_1") + room::kSecondsLeftLine +
                           "<size=52></size>" + LoadKey("_ROOM_ID") + room::CodeLine(roomCode);
    _countdown.Start(MaxTimeWaiting);
    // Shown here because `Tick` reports changes only: the first one comes at 29, and 30 would
    // never appear.
    _txtContent->SetText(strings::Format(_formatWaitingClient, MaxTimeWaiting));
    ShowButtons("_DIALOG_BUTTON_CANCEL", false);
    Listen({STATUS_CHANGED});
}

void DialogQuickJoinRoom::OfferRetry(std::string_view messageKey)
{
    LeaveRoom();
    // After a failure there is time left on the count; setting it to 0 keeps `Update` from writing
    // over the message.
    _countdown.Stop();
    _txtContent->SetText(LoadKey(messageKey));
    ShowButtons("_DIALOG_BUTTON_QUIT", true);
}

void DialogQuickJoinRoom::ShowButtons(std::string_view negativeKey, bool retry)
{
    SetLoading(false);
    _btnNegative->label->SetText(LoadKey(negativeKey));
    _btnRetry->SetActive(retry);
}

void DialogQuickJoinRoom::Update()
{
    LobbyDialog::Update();
    if (!_countdown.Tick())
        return;
    if (_countdown.SecondsLeft() > 0)
        _txtContent->SetText(strings::Format(_formatWaitingClient, _countdown.SecondsLeft()));
    else
        OfferRetry(kNobodyCame);
}

void DialogQuickJoinRoom::OnQuitClick()
{
    LeaveRoom();
    OnCloseClicked("");
}

void DialogQuickJoinRoom::OnRetryClick()
{
    // A second tap while loading would create another room.
    if (IsLoading())
        return;
    SetLoading(true);
    CorvaneSDK::instance()->CreateMachineRequest(GameConfigs::GameCode, VersionText(), EnterRoom({LOGIN_SUCCESS}),
                                                 ReportRefusal());
}

void DialogQuickJoinRoom::OnMultiEvent(MultiEvent e, const MultiEventData& data)
{
    if (e == CONNECTION_SUCCESS) {
        SendLogin();
    } else if (e == CONNECTION_FAILED || e == LOGIN_FAILED) {
        OfferRetry(ReasonFor(e, data));
    } else if (e == CONNECTION_LOST) {
        // A connection lost while waiting is shown like a wait that ran out, without its own
        // reason.
        OfferRetry(kNobodyCame);
    } else if (e == LOGIN_SUCCESS) {
        // This event is asked for by a retry only; its listeners go before `WaitIn` registers for
        // the new room's status.
        StopListening();
        WaitIn(std::get<proto::LoginResponse>(data).accessCode);
    } else if (e == STATUS_CHANGED && IsRoomReady(data)) {
        // Otherwise the count could run out while play is starting, and `OfferRetry` would leave
        // the room.
        _countdown.Stop();
        StartPlay(GameManager::PlayingMode::Multiplayer_Online);
    }
}

} // namespace zarnok
