/*
 * Declares the system messages exchanged with the relay as plain structs, together with the status
 * codes they carry. A struct describes its wire layout in a static `Fields`, which hands its
 * members, with their field numbers, to the `field` callable passed in. Because `self` is deduced,
 * one list can serve both a const message and one that is being filled. The numbers are the
 * contract with the relay: changing one breaks the exchange, while renaming a member does not.
 */
#pragma once

#include "multiplayer/messages/ProtoMessage.h"

#include <string_view>

// Mirrors docs/protocol/msg_system.proto.
namespace zarnok::proto {
// Inline, so that callers write `proto::LoginResponse` without naming this namespace.
inline namespace msg_system {

// The values run from 1 to 6 without a gap. `IsMember` tests only the two ends and `NameOf` uses
// the value as an index, so a new state has to be added to both. Zero is no member; it is what
// `status{}` holds until a status is set.
enum class MachineStatusCode {
    STATE_INIT = 1,
    STATE_WAITTING_PLAYER,
    STATE_READY,
    STATE_RUNNING,
    STATE_PAUSEED,
    STATE_END,
};

enum class PauseStatusCode { STATUS_MAINMENU = 1, STATUS_INTERRUPT };

enum class SystemResultCode {
    LOGIN_SUCCESS = 1,
    LOGIN_FAIL_ERROR = -1,
    LOGIN_DELAY = -2,
    LOGIN_FAIL_BAN = -3,
    MESSAGE_NORMAL = -4,
    MESSAGE_LOW_VERSION = -5,
    MESSAGE_DAILY_SUPPORT = -6,
    MESSAGE_BROADCAST = -7,
    LOGIN_NOT_EXIST = -8,
};

constexpr bool IsMember(MachineStatusCode code)
{
    return code >= MachineStatusCode::STATE_INIT && code <= MachineStatusCode::STATE_END;
}

constexpr bool IsMember(PauseStatusCode code)
{
    return code == PauseStatusCode::STATUS_MAINMENU || code == PauseStatusCode::STATUS_INTERRUPT;
}

// Two tests, because the codes have a hole at 0: 1 and -8 to -1 pass, while 0, 2 and -9 do not.
constexpr bool IsMember(SystemResultCode code)
{
    return code == SystemResultCode::LOGIN_SUCCESS ||
           (code >= SystemResultCode::LOGIN_NOT_EXIST && code <= SystemResultCode::LOGIN_FAIL_ERROR);
}

/// The member's name; "0" for a status that was never set.
constexpr std::string_view NameOf(MachineStatusCode code)
{
    constexpr std::string_view kNames[] = {
        "0", "STATE_INIT", "STATE_WAITTING_PLAYER", "STATE_READY", "STATE_RUNNING", "STATE_PAUSEED", "STATE_END"};
    // A number outside the enum falls back to index 0, which keeps the lookup inside the array: 4
    // gives "STATE_RUNNING", 7 gives "0".
    return kNames[IsMember(code) ? static_cast<int>(code) : 0];
}

struct PlayerInfo : Message {
    // Optional, so that a missing id stays distinct from an empty one;
    // `SystemHandler::IsThisPlayer` relies on the difference.
    std::optional<std::string> playerId;
    std::string playerName;
    std::string avatar;

    static void Fields(auto& self, auto& field)
    {
        field(1, self.playerId);
        field(2, self.playerName);
        field(3, self.avatar);
    }
};

struct MachineStatus : Message {
    MachineStatusCode status{};
    std::string owner; ///< The player who paused.

    static void Fields(auto& self, auto& field)
    {
        field(1, self.status, Required{});
        field(2, self.owner);
    }
};

struct LoginRequest : Message {
    std::optional<std::string> accessCode; ///< The lobby's token, or the last reconnect token.
    std::string gameId;
    int32_t version = 0;

    static void Fields(auto& self, auto& field)
    {
        field(1, self.accessCode);
        field(2, self.gameId);
        field(3, self.version);
    }
};

struct LoginResponse : Message {
    bool result = false;
    // Passed on with `LOGIN_FAILED` when `result` is false; the fields below are then not used.
    std::string cause;
    std::string playerId;
    std::string accessCode; ///< The room code.
    int32_t wattingSeconds = 0;
    int64_t serverTime = 0;
    // When it is absent, the handler keeps the last known status instead of taking a zeroed one.
    std::optional<MachineStatus> machineStatus;
    std::string reconnectToken;
    int32_t framePerUpdate = 1;

    static void Fields(auto& self, auto& field)
    {
        field(1, self.result, Required{});
        field(2, self.cause);
        field(3, self.playerId);
        field(4, self.accessCode);
        field(5, self.wattingSeconds);
        field(6, self.serverTime);
        field(7, self.machineStatus);
        field(8, self.reconnectToken);
        // The 1 repeats the member's initialiser, and the two must stay equal.
        field(9, self.framePerUpdate, 1);
    }
};

struct PingRequest : Message {
    std::string payload;
    // The sender's clock in milliseconds. The answer brings it back, and the pinger uses it both
    // to match the answer and to time it.
    int64_t index = 0;

    static void Fields(auto& self, auto& field)
    {
        field(1, self.payload);
        field(2, self.index);
    }
};

// The layout of the request under a type of its own, so that overloads can tell the two apart.
struct PingResponse : PingRequest {};

struct MessageMachineStatusChanged : Message {
    std::optional<MachineStatus> status;

    static void Fields(auto& self, auto& field) { field(1, self.status); }
};

struct MessagePauseRequest : Message {
    PauseStatusCode status{};

    static void Fields(auto& self, auto& field) { field(1, self.status, Required{}); }
};

struct MessagePauseResponse : Message {
    PauseStatusCode status{};
    std::optional<PlayerInfo> player;
    std::optional<MachineStatus> machineStatus;

    static void Fields(auto& self, auto& field)
    {
        field(1, self.status, Required{});
        field(2, self.player);
        field(3, self.machineStatus);
    }
};

struct MessageResumeRequest : Message {
    static void Fields(auto&, auto&) {}
};

struct IdleCheckRequest : MessageResumeRequest {};

/// What the resume, leave and join messages carry: who did it, and the status that followed.
struct PlayerReport : Message {
    std::optional<PlayerInfo> player;
    std::optional<MachineStatus> machineStatus;

    static void Fields(auto& self, auto& field)
    {
        field(1, self.player);
        field(2, self.machineStatus);
    }
};

// Three types with one layout: `SystemHandler::On` is chosen by type, so aliases of `PlayerReport`
// would not do.
struct MessageResumeResponse : PlayerReport {};
struct PlayerLeaveResponse : PlayerReport {};
struct PlayerJoinResponse : PlayerReport {};

struct UploadGameState : Message {
    int32_t frame = 0;
    Bytes state;

    static void Fields(auto& self, auto& field)
    {
        field(1, self.frame, Required{});
        field(2, self.state);
    }
};

} // namespace msg_system
} // namespace zarnok::proto
