#pragma once

#include "standins/console/game/Machine.h"
#include "standins/console/link/Wire.h"

#include <chrono>
#include <deque>

namespace zarnok::console {

/// What the app is asked to show; one for each of the five callbacks.
enum class Notice { PeerPaused, None, WaitingForGuest, HostLost, WrongRom };
constexpr int kNoticeCount = 5;

/// Local Wi-Fi play. The host runs the game with both pads and sends the pads of every frame; the guest starts from
/// the host's state and runs the same frames. Not thread-safe.
class LinkPlay {
public:
    using Pads = std::array<Pad, kPlayers>;

    /// The room number is the host's address.
    LinkPlay(bool isHost, std::uint32_t room, std::uint16_t port);

    /// Opens the room or dials it, giving up any connection. False when the room cannot be opened.
    bool Connect();
    void Quit();
    /// Keeps the connection going. Before the game runs, this is all there is to call.
    void Poll();

    bool IsHost() const { return _isHost; }
    std::uint32_t Room() const { return _room; }
    bool IsConnected() const { return _isHost ? _peer.greeted : _wire.IsUp(); }

    void HoldKeys(std::uint16_t keys);
    void SetPaused(bool paused);
    void SetAway(bool away) { _away = away; }

    /// Once the game runs: polls, brings the two machines together and tells the peer about a pause.
    void Update(Machine& machine, std::uint32_t romIdentity);
    /// The pads of the next frame, if one may run now.
    std::optional<Pads> NextFrame();
    /// The notice to show, once, when it has changed.
    std::optional<Notice> TakeNotice();

private:
    using Clock = std::chrono::steady_clock;
    enum class Type : char { Greeting, Rom, State, Frame, Keys, Status, Quit };
    /// A game that is `Held` stands still behind a notice of ours, which is no news to the peer.
    enum class Status : char { Running, Held, Paused };

    /// What is known of the other device and was told to it; starts afresh with each connection.
    struct Peer {
        bool wasUp = false, greeted = false, toldRom = false, inStep = false;
        std::optional<std::uint32_t> rom;
        std::optional<Machine> state;
        std::optional<Status> toldStatus;
        Status status = Status::Held;
        Pad pad;
        Clock::time_point heardAt, toldAt;
    };

    void Send(Type type, std::string_view body = {});
    void SendNumber(Type type, std::uint32_t value, int size);
    /// False when the peer has left or does not speak our protocol.
    bool Handle(std::string_view message);
    void Lose();
    void Join(Machine& machine);
    Status OwnStatus() const;

    bool _isHost;
    std::uint32_t _room;
    Wire _wire;
    Peer _peer;
    Pad _pad;
    std::deque<Pads> _frames;
    Notice _notice = Notice::None;
    Notice _shownNotice = Notice::None;
    bool _paused = false;
    bool _pauseIsForNotice = false;
    bool _away = false;
};

} // namespace zarnok::console
