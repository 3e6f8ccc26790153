#pragma once

#include "multiplayer/messages/SocketMessage.h"

namespace zarnok {

class MultiplayerManager;

/// Acts on the frames of one message group for the online client.
class MessageGroupHandler {
public:
    explicit MessageGroupHandler(MultiplayerManager& manager) : _manager(manager) {}
    virtual ~MessageGroupHandler() = default;

    /// Fails when the body does not decode. Commands that a client never receives are ignored.
    virtual Status procMessage(int cmd, const std::optional<std::string>& buffer) = 0;

protected:
    MultiplayerManager& _manager;
};

/// Runs on the emulation thread.
class IngameHandler final : public MessageGroupHandler {
public:
    enum Command { COMMAND_FRAME_UPDATE, COMMAND_READY, COMMAND_START, COMMAND_INPUT };

    using MessageGroupHandler::MessageGroupHandler;
    Status procMessage(int cmd, const std::optional<std::string>& buffer) override;

private:
    Status OnStart(std::string_view body);
    Status OnFrameUpdate(const std::optional<std::string>& buffer);
};

/// Runs on the main thread.
class SystemHandler final : public MessageGroupHandler {
public:
    enum Command {
        COMMAND_LOGIN,
        COMMAND_PING,
        COMMAND_MACHINE_STATUS_CHANGED,
        COMMAND_MACHINE_PAUSE,
        COMMAND_MACHINE_RESUME,
        COMMAND_PLAYER_LEAVE,
        COMMAND_PLAYER_JOIN,
        COMMAND_UPLOAD_STATE,
        COMMAND_NETWORK_CHECK,
    };

    using MessageGroupHandler::MessageGroupHandler;
    Status procMessage(int cmd, const std::optional<std::string>& buffer) override;

private:
    template <class M>
    Status Decode(const std::optional<std::string>& buffer);

    void On(const proto::LoginResponse& response);
    void On(const proto::PingResponse& response);
    void On(const proto::MessageMachineStatusChanged& message);
    void On(const proto::MessagePauseResponse& response);
    void On(const proto::MessageResumeResponse& response);
    void On(const proto::PlayerLeaveResponse& response);
    void On(const proto::PlayerJoinResponse& response);

    /// A message that lacks the status leaves the last known one standing.
    void Adopt(const std::optional<proto::MachineStatus>& status);
    bool IsThisPlayer(const std::optional<proto::PlayerInfo>& player) const;
};

} // namespace zarnok
