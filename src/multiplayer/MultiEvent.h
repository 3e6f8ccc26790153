#pragma once

#include "multiplayer/messages/SystemMessages.h"
#include "platform/scene/Ref.h"

#include <variant>

namespace zarnok {

/// What the online client tells its listeners, and the data that comes with it.
enum class MultiEvent {
    CONNECTING,
    CONNECTION_SUCCESS,
    CONNECTION_FAILED,
    CONNECTION_LOST,
    LOGIN_SUCCESS,  ///< `LoginResponse`
    LOGIN_FAILED,   ///< the cause
    STATUS_CHANGED, ///< `MachineStatus`
    PLAYER_PAUSED,  ///< whether it was this player
    PLAYER_RESUMED, ///< whether it was this player
    PLAYER_LEAVE,   ///< `PlayerInfo`
    PLAYER_JOIN,    ///< `PlayerInfo`
    INGAME_READY,
    INGAME_PAUSE,  ///< never raised
    INGAME_RESUME, ///< never raised
};

/// What the play scene tells the online client.
enum class MenuEvent {
    ON_ENTER_PAUSE_MENU,
    ON_EXIT_PAUSE_MENU,
    ON_ENTER_BACKGROUND,
    ON_ENTER_FOREGROUND,
    ON_BACK_TO_MAINMENU,
};

using MultiEventData =
    std::variant<std::monostate, bool, std::string, proto::LoginResponse, proto::MachineStatus, proto::PlayerInfo>;

/// Whether the data of `STATUS_CHANGED` says that both players are in the room.
inline bool IsRoomReady(const MultiEventData& data)
{
    const auto* machine = std::get_if<proto::MachineStatus>(&data);
    return machine && machine->status == proto::MachineStatusCode::STATE_READY;
}

/// A listener: an object and one of its methods. Two are equal when both match. Calls nothing once the object is gone.
class EventDelegate {
public:
    template <std::derived_from<Tracked> T>
    EventDelegate(std::type_identity_t<T>* target, void (T::*handler)(MultiEvent, const MultiEventData&))
        : _target(target), _handler(static_cast<Handler>(handler))
    {
    }

    void operator()(MultiEvent e, const MultiEventData& data) const
    {
        if (_target)
            (_target.get()->*_handler)(e, data);
    }

    bool operator==(const EventDelegate& other) const
    {
        return _target.get() == other._target.get() && _handler == other._handler;
    }

private:
    using Handler = void (Tracked::*)(MultiEvent, const MultiEventData&);

    Ref<Tracked> _target;
    Handler _handler;
};

} // namespace zarnok
