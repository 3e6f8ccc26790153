#pragma once

#include "standins/server/relay/Wire.h"

#include <array>
#include <chrono>
#include <deque>

namespace zarnok::server {

/// A client, as a room sees it. Neither call comes back into the room.
class Peer {
public:
    virtual void Send(const wire::Frame& frame) = 0;
    virtual void Close() = 0;

protected:
    ~Peer() = default;
};

struct RoomRules {
    std::string gameId;
    std::int64_t version = 0;
    std::int64_t framePerUpdate = 1;
    /// How long the room outlasts its players, and how long a player may stay silent.
    std::chrono::seconds waiting{60};
    /// Added to all that the relay sends.
    std::chrono::milliseconds delay{0};
};

/// Two seats and the game that they share. The relay runs no machine: it releases frames with both players' keys, and
/// after a break it restarts both players from the state that one of them uploaded.
class Room {
public:
    using Time = std::chrono::steady_clock::time_point;

    static constexpr std::chrono::seconds kTicketLife{15};

    Room(std::string code, RoomRules rules) : _code(std::move(code)), _rules(std::move(rules)) {}

    const std::string& Code() const { return _code; }
    const RoomRules& Rules() const { return _rules; }
    /// The players who are here or on their way with a ticket.
    std::size_t Taken() const;
    bool HasStarted() const { return _started; }
    bool IsOver(Time now) const;

    /// A token that is good for one login.
    std::string IssueTicket(Time now);
    /// Whether this is one of the room's tickets or reconnect tokens.
    bool Knows(const std::string& token) const;
    /// False when no seat is free. The peer must `Leave` before it is destroyed.
    bool Join(Peer& peer, const std::string& token);
    void Leave(const Peer& peer);
    /// Hangs up on the player in seat 0 or 1.
    void Cut(std::size_t seat);

    void Receive(const Peer& peer, const wire::Frame& frame);
    /// Once for each emulated frame.
    void Tick(Time now);

private:
    enum class Status { Waiting = 2, Ready, Running, Paused };

    struct Seat {
        Peer* peer = nullptr;
        std::string playerId;
        std::string reconnectToken;
        bool ready = false;
        bool hasMachine = false; // this player has run the game, and so can upload it
        bool inMenu = false;
        bool inBackground = false;
        std::string keys;
        std::deque<std::string> keyChanges;

        bool Holds() const { return inMenu || inBackground; }
    };

    Seat* SeatOf(const Peer& peer);
    Seat& Other(const Seat& seat) { return &seat == _seats.data() ? _seats[1] : _seats[0]; }
    Seat* ClaimSeat(const std::string& token);
    void Vacate(Seat& seat);

    void OnReady(Seat& seat);
    static void OnInput(Seat& seat, std::string keys);
    void OnPause(Seat& seat, std::int64_t reason);
    void OnResume(Seat& seat);
    void OnUpload(const Seat& seat, const wire::Body& upload);
    void StartWhenAble();
    void AnnouncePause(const Seat& seat, std::int64_t reason);
    void ReleaseFrames();

    wire::Body MachineStatus() const;
    wire::Frame Report(wire::Header header, const Seat& about) const;
    void Broadcast(const wire::Frame& frame);

    std::string _code;
    RoomRules _rules;
    std::map<std::string, Time> _tickets; // with their expiry
    std::array<Seat, 2> _seats;
    Status _status = Status::Waiting;
    std::string _pausedBy;
    Time _lastOccupied;

    bool _started = false;
    bool _justStarted = false;
    std::int64_t _ticksToUpdate = 0;
    std::int64_t _savedFrame = 0;
    std::string _savedState;
    bool _savedIsStale = false; // the game has run since
};

} // namespace zarnok::server
