/*
 * Turns relay frames into changes of the manager's state and into events for its listeners.
 * `IngameHandler` feeds the frame queue. `SystemHandler` decodes a body into its message type, and
 * that type selects the `On` overload that acts on it. What a message brings is stored before its
 * event fires, so a listener can read it from the manager. A body that does not decode returns its
 * error before anything changes.
 */
#include "multiplayer/session/MessageGroupHandler.h"

#include "multiplayer/MultiplayerManager.h"

namespace zarnok {
namespace {

// Proto2 writes nothing for a message whose fields are all optional and unset, and a frame with an empty body is the
// frame without one. So only the answers that hold a required field cannot come without a body.
template <class M>
constexpr bool kNeedsBody = std::is_same_v<M, proto::LoginResponse> || std::is_same_v<M, proto::MessagePauseResponse>;

} // namespace

Status IngameHandler::procMessage(int cmd, const std::optional<std::string>& buffer)
{
    switch (cmd) {
    case COMMAND_START:
        return OnStart(buffer.value_or(""));
    case COMMAND_FRAME_UPDATE:
        return OnFrameUpdate(buffer);
    default:
        return Ok;
    }
}

Status IngameHandler::OnStart(std::string_view body)
{
    auto start = ProtoSerializer<proto::MessageFrameStart>::Deserialize(body);
    if (!start)
        return start.error();
    // A start without a state passes on an empty vector. The queue has to be reset before the
    // event below, so that a listener finds the new start in it.
    _manager.frames.onCloudStart(start->frame, std::move(start->state).value_or(std::vector<uint8_t>()));
    _manager.fire(MultiEvent::INGAME_READY);
    return Ok;
}

Status IngameHandler::OnFrameUpdate(const std::optional<std::string>& buffer)
{
    // A frame without a body is still an update: it releases frames, only without keys.
    if (!buffer) {
        _manager.frames.FrameUpdate(std::nullopt);
        return Ok;
    }
    auto info = ProtoSerializer<proto::FrameInfo>::Deserialize(*buffer);
    if (!info)
        return info.error();
    _manager.frames.FrameUpdate(std::move(*info));
    return Ok;
}

Status SystemHandler::procMessage(int cmd, const std::optional<std::string>& buffer)
{
    switch (cmd) {
    case COMMAND_LOGIN:
        return Decode<proto::LoginResponse>(buffer);
    case COMMAND_PING:
        return Decode<proto::PingResponse>(buffer);
    case COMMAND_MACHINE_STATUS_CHANGED:
        return Decode<proto::MessageMachineStatusChanged>(buffer);
    case COMMAND_MACHINE_PAUSE:
        return Decode<proto::MessagePauseResponse>(buffer);
    case COMMAND_MACHINE_RESUME:
        return Decode<proto::MessageResumeResponse>(buffer);
    case COMMAND_PLAYER_LEAVE:
        return Decode<proto::PlayerLeaveResponse>(buffer);
    case COMMAND_PLAYER_JOIN:
        return Decode<proto::PlayerJoinResponse>(buffer);
    case COMMAND_NETWORK_CHECK:
        _manager.sendNetworkCheckResponse();
        return Ok;
    // `COMMAND_UPLOAD_STATE` ends up here too and is ignored rather than reported as an error.
    default:
        return Ok;
    }
}

// A new message needs a case above and an `On` overload for its type. Without a body, a
// `LoginResponse` fails, while a `PlayerLeaveResponse` is read as one that has neither player nor
// status.
template <class M>
Status SystemHandler::Decode(const std::optional<std::string>& buffer)
{
    if (!buffer && kNeedsBody<M>)
        return Error{"no body"};
    const auto message = ProtoSerializer<M>::Deserialize(buffer.value_or(""));
    if (!message)
        return message.error();
    On(*message);
    return Ok;
}

void SystemHandler::On(const proto::LoginResponse& response)
{
    // A refusal leaves the values of an earlier login untouched.
    if (!response.result) {
        _manager.fire(MultiEvent::LOGIN_FAILED, response.cause);
        return;
    }
    _manager.accessKey = response.accessCode;
    // `IsThisPlayer` compares with this id when a pause or resume arrives.
    _manager.playerId = response.playerId;
    _manager.wattingSeconds = response.wattingSeconds;
    _manager._multiToken = response.reconnectToken;
    _manager.frames.SetFramePerUpdate(response.framePerUpdate);
    Adopt(response.machineStatus);
    _manager.fire(MultiEvent::LOGIN_SUCCESS, response);
}

void SystemHandler::On(const proto::PingResponse& response)
{
    // The index is the time at which the ping was sent, so both arguments must come from the same
    // clock.
    _manager.pinger.onPong(response.index, Pinger::Millis());
}

void SystemHandler::On(const proto::MessageMachineStatusChanged& message)
{
    // Goes through the manager's `onStatusChange`, where `Adopt` would only store the status.
    if (message.status)
        _manager.onStatusChange(*message.status);
}

void SystemHandler::On(const proto::MessagePauseResponse& response)
{
    Adopt(response.machineStatus);
    _manager.fire(MultiEvent::PLAYER_PAUSED, IsThisPlayer(response.player));
}

void SystemHandler::On(const proto::MessageResumeResponse& response)
{
    Adopt(response.machineStatus);
    _manager.fire(MultiEvent::PLAYER_RESUMED, IsThisPlayer(response.player));
}

void SystemHandler::On(const proto::PlayerLeaveResponse& response)
{
    _manager.needBackupState = true;
    Adopt(response.machineStatus);
    // Listeners get a `PlayerInfo` in either case; if the message names no player, it is a blank
    // one without an id.
    _manager.fire(MultiEvent::PLAYER_LEAVE, response.player.value_or(proto::PlayerInfo{}));
}

void SystemHandler::On(const proto::PlayerJoinResponse& response)
{
    Adopt(response.machineStatus);
    _manager.fire(MultiEvent::PLAYER_JOIN, response.player.value_or(proto::PlayerInfo{}));
}

void SystemHandler::Adopt(const std::optional<proto::MachineStatus>& status)
{
    if (status)
        _manager.cloudState = *status;
}

bool SystemHandler::IsThisPlayer(const std::optional<proto::PlayerInfo>& player) const
{
    // An absent id does not match even while this client's own id is empty, because an empty
    // optional is unequal to any string.
    return player && player->playerId == _manager.playerId;
}

} // namespace zarnok
