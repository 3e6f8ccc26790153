/*
 * Keeps two devices playing the same game by letting the host decide the pads of each frame and
 * the guest replay them. `Update` polls the wire, and `Handle` stores what arrives in `_peer` and
 * `_frames`; from these `Update` compares game identities, joins the machines and reports status.
 * Only once `_peer.inStep` is set does `NextFrame` hand out pads. `Lose` and `Connect` reset
 * `_peer`, so each new connection repeats greeting, identity, state and status in that order.
 */
#include "standins/console/link/LinkPlay.h"

#include "standins/console/Bytes.h"
#include "standins/console/StateFiles.h"

#include <utility>

namespace zarnok::console {
namespace {

using namespace std::chrono_literals;

constexpr std::string_view kGreeting = "ZLNK1";
constexpr auto kHeartbeat = 500ms;
constexpr auto kLongestSilence = 10s;
constexpr std::size_t kLongestLag = 3600; // frames

} // namespace

LinkPlay::LinkPlay(bool isHost, std::uint32_t room, std::uint16_t port)
    : _isHost(isHost), _room(room), _wire(room, port)
{
}

bool LinkPlay::Connect()
{
    _peer = {};
    _frames.clear();
    if (_isHost)
        return _wire.Listen();
    _wire.Dial();
    return true;
}

void LinkPlay::Quit()
{
    // Goes out before `HangUp`, which empties the outgoing buffer.
    Send(Type::Quit);
    _wire.HangUp();
    _peer = {};
}

void LinkPlay::Send(Type type, std::string_view body)
{
    _wire.Send(std::string(1, static_cast<char>(type)).append(body));
}

void LinkPlay::SendNumber(Type type, std::uint32_t value, int size)
{
    std::string body;
    AppendNumber(body, value, size);
    Send(type, body);
}

void LinkPlay::Poll()
{
    _wire.Poll();
    if (_wire.IsUp() && !_peer.wasUp) {
        _peer.wasUp = true;
        _peer.heardAt = Clock::now();
        Send(Type::Greeting, kGreeting);
    }
    while (const auto message = _wire.Receive()) {
        // Messages can be waiting even when the wire went up and down within one poll, so their
        // arrival also counts as having been up.
        _peer.wasUp = true;
        _peer.heardAt = Clock::now();
        if (!Handle(*message))
            return Lose();
    }
    // A peer that has greeted is silent while it loads its game, however long that takes.
    const bool shouldSpeak = !_peer.greeted || _peer.inStep;
    if (_peer.wasUp && (!_wire.IsUp() || (shouldSpeak && Clock::now() - _peer.heardAt > kLongestSilence)))
        Lose();
}

bool LinkPlay::Handle(std::string_view message)
{
    Reader reader(message);
    const auto type = static_cast<Type>(reader.Number(1));
    // The first message must be the exact greeting. A second greeting, like `Quit`, falls to the
    // default case and ends the connection.
    if (!_peer.greeted)
        return _peer.greeted = type == Type::Greeting && reader.Rest() == kGreeting;

    switch (type) {
    case Type::Rom:
        _peer.rom = reader.Number(4);
        return reader.Sound();
    case Type::State:
        _peer.state = UnpackState(reader.Rest());
        return !_isHost && _peer.state;
    case Type::Frame:
        for (auto& pad : _frames.emplace_back())
            pad = {static_cast<std::uint16_t>(reader.Number(2)), static_cast<std::uint16_t>(reader.Number(2))};
        // The frame is already queued when it is counted, so the 3600th waiting frame ends the
        // connection and at most 3599 can wait.
        return !_isHost && reader.Sound() && _frames.size() < kLongestLag;
    case Type::Keys:
        _peer.pad.Hold(reader.Number(2));
        return reader.Sound();
    case Type::Status:
        _peer.status = static_cast<Status>(reader.Number(1));
        return reader.Sound();
    default:
        return false;
    }
}

void LinkPlay::Lose()
{
    // A stranger that knocked in the lobby interrupts nothing, and a wrong game stays the reason to show.
    if (_notice != Notice::WrongRom && (_peer.greeted || !_isHost))
        _notice = _isHost ? Notice::WaitingForGuest : Notice::HostLost;
    _wire.HangUp();
    _peer = {};
    if (_isHost)
        Connect();
}

void LinkPlay::HoldKeys(std::uint16_t keys)
{
    _pad.Hold(keys);
    if (!_isHost && _peer.inStep)
        SendNumber(Type::Keys, keys, 2);
}

void LinkPlay::SetPaused(bool paused)
{
    _paused = paused;
    if (!paused && _shownNotice == Notice::None)
        _pauseIsForNotice = false;
}

// A pause made for a notice is `Held`, not `Paused`. If it were sent as `Paused`, the peer would
// show a notice and stop too, and each side would wait for the other to resume.
LinkPlay::Status LinkPlay::OwnStatus() const
{
    if (_away || (_paused && !_pauseIsForNotice))
        return Status::Paused;
    return _paused ? Status::Held : Status::Running;
}

void LinkPlay::Join(Machine& machine)
{
    // The host joins at once, but the guest comes back here on each update until the state has
    // arrived. It then sends the keys already held, since `HoldKeys` sent none before `inStep`.
    if (_isHost) {
        machine.secondPad = 1;
        Send(Type::State, PackState(machine));
    } else if (_peer.state) {
        machine = *std::exchange(_peer.state, std::nullopt);
        SendNumber(Type::Keys, _pad.held, 2);
    } else {
        return;
    }
    _peer.inStep = true;
    _peer.heardAt = Clock::now();
}

void LinkPlay::Update(Machine& machine, std::uint32_t romIdentity)
{
    Poll();
    if (!_peer.greeted)
        return;
    if (!std::exchange(_peer.toldRom, true))
        SendNumber(Type::Rom, romIdentity, 4);
    if (_peer.rom && _peer.rom != romIdentity)
        _notice = Notice::WrongRom;
    else if (_peer.rom && !_peer.inStep)
        Join(machine);
    if (!_peer.inStep)
        return;

    _notice = _peer.status == Status::Paused ? Notice::PeerPaused : Notice::None;
    // `toldStatus` starts empty, so the first call after joining sends at once. The repeats after
    // every 500 ms keep a paused game from looking silent to the peer, which gives up after 10 s.
    if (_peer.toldStatus != OwnStatus() || Clock::now() - _peer.toldAt > kHeartbeat) {
        _peer.toldStatus = OwnStatus();
        _peer.toldAt = Clock::now();
        SendNumber(Type::Status, static_cast<int>(OwnStatus()), 1);
    }
}

std::optional<LinkPlay::Pads> LinkPlay::NextFrame()
{
    if (!_peer.inStep)
        return std::nullopt;
    if (!_isHost) {
        // Even a paused guest runs what the host has run, so that both come to rest at the same frame.
        if (_frames.empty())
            return std::nullopt;
        const Pads pads = _frames.front();
        _frames.pop_front();
        return pads;
    }
    if (OwnStatus() != Status::Running || _peer.status != Status::Running)
        return std::nullopt;

    const Pads pads = {_pad, _peer.pad};
    // A press goes into one frame only, while held keys carry over into the next.
    _pad.pressed = _peer.pad.pressed = 0;
    std::string body;
    for (const Pad& pad : pads) {
        AppendNumber(body, pad.held, 2);
        AppendNumber(body, pad.pressed, 2);
    }
    Send(Type::Frame, body);
    return pads;
}

std::optional<Notice> LinkPlay::TakeNotice()
{
    if (_notice == _shownNotice)
        return std::nullopt;
    // The app pauses the game behind a notice, closing its own pause menu first.
    if (_notice != Notice::None)
        _pauseIsForNotice = true;
    return _shownNotice = _notice;
}

} // namespace zarnok::console
