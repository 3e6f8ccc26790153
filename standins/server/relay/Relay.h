#pragma once

#include "standins/server/relay/Room.h"

#include <memory>

namespace zarnok::server {

/// The rooms, and the TCP server on 127.0.0.1 through which their players meet. It has a thread of its own, and any
/// other may call it.
class Relay {
public:
    /// A login token, or else the reason that there is none as a key of the app's string table.
    struct Admission {
        std::string token;
        std::string refusal;
    };

    /// Binds a free port. Throws on failure.
    Relay();
    ~Relay();

    int Port() const;

    Admission Create(const RoomRules& rules);
    /// The code is read without regard to case or blanks.
    Admission Find(const RoomRules& rules, std::string code);
    /// Into the room of a player who waits for a first partner, or into a new one.
    Admission QuickJoin(const RoomRules& rules);

    /// Hangs up on the player in seat 0 or 1 of every room.
    void Cut(std::size_t seat);

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

} // namespace zarnok::server
