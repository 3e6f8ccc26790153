/*
 * Seats two players, keeps their machines in step and lets a game go on after one of them drops
 * out. A ticket from `IssueTicket` becomes a seat in `Join`; once both seats have a peer the
 * status turns from Waiting to Ready, and `StartWhenAble` makes it Running when both have reported
 * ready and any state that is needed has been uploaded. From there `Tick` sends out the keys, and
 * pauses switch between Running and Paused. A departure takes the room back to Waiting from any
 * status. Nothing here locks, so calls must come from one thread.
 */
#include "standins/server/relay/Room.h"

#include "standins/server/Crypto.h"
#include "standins/server/Message.h"

#include <algorithm>

namespace zarnok::server {
namespace {

using wire::Body;
using wire::Header;

constexpr std::size_t kKeyCount = 13;
constexpr std::size_t kMaxKeyChanges = 4;
constexpr std::size_t kTokenDigits = 32;
constexpr std::int64_t kPauseMenu = 1;
constexpr std::int64_t kPauseBackground = 2;

Body Player(const std::string& id)
{
    return Body().Set(1, id);
}

} // namespace

std::size_t Room::Taken() const
{
    return _tickets.size() + std::ranges::count_if(_seats, &Seat::peer);
}

bool Room::IsOver(Time now) const
{
    // A room that never started ends as soon as its last player and ticket are gone. One that did
    // start stays for `waiting`, so that a player can come back with a reconnect token.
    return Taken() == 0 && (!_started || now - _lastOccupied > _rules.waiting);
}

std::string Room::IssueTicket(Time now)
{
    return _tickets.emplace(RandomHex(kTokenDigits), now + kTicketLife).first->first;
}

bool Room::Knows(const std::string& token) const
{
    return _tickets.contains(token) || (!token.empty() && std::ranges::count(_seats, token, &Seat::reconnectToken) > 0);
}

Room::Seat* Room::SeatOf(const Peer& peer)
{
    const auto seat = std::ranges::find(_seats, &peer, &Seat::peer);
    return seat == _seats.end() ? nullptr : &*seat;
}

// Needs a token that `Knows` accepts, or the search for `own` would find no seat.
Room::Seat* Room::ClaimSeat(const std::string& token)
{
    if (_tickets.erase(token) == 0) {
        // A returning player may be ahead of the news that the old connection died.
        const auto own = std::ranges::find(_seats, token, &Seat::reconnectToken);
        Cut(own - _seats.begin());
        return &*own;
    }
    // A newcomer may get the seat of a player who dropped out, whose reconnect token then stops
    // working. There may also be none: if that player returns while a guest still holds a ticket,
    // both seats are taken and the guest is turned away.
    const auto free = std::ranges::find(_seats, nullptr, &Seat::peer);
    if (free == _seats.end())
        return nullptr;
    *free = {.playerId = RandomHex(8), .reconnectToken = RandomHex(kTokenDigits)};
    return &*free;
}

bool Room::Join(Peer& peer, const std::string& token)
{
    Seat* seat = Knows(token) ? ClaimSeat(token) : nullptr;
    if (!seat)
        return false;
    seat->peer = &peer;
    peer.Send({Header::Login, Body()
                                  .Set(1, 1)
                                  .Set(3, seat->playerId)
                                  .Set(4, _code)
                                  .Set(5, _rules.waiting.count())
                                  .Set(6, Now())
                                  .Set(7, MachineStatus())
                                  .Set(8, seat->reconnectToken)
                                  .Set(9, _rules.framePerUpdate)});

    // "The other player left" is what shows the waiting dialog, and the only way to ask for an upload.
    const Seat& other = Other(*seat);
    // A newcomer has no machine and is not asked; it gets its state with the Start frame.
    if (seat->hasMachine && (!other.peer || _savedIsStale))
        peer.Send(Report(Header::PlayerLeave, other));
    if (other.peer) {
        _status = Status::Ready;
        other.peer->Send(Report(Header::PlayerJoin, *seat));
        Broadcast({Header::StatusChanged, Body().Set(1, MachineStatus())});
    }
    return true;
}

void Room::Leave(const Peer& peer)
{
    if (Seat* seat = SeatOf(peer))
        Vacate(*seat);
}

void Room::Cut(std::size_t seat)
{
    if (Peer* peer = _seats.at(seat).peer) {
        // Vacating first means that the `Leave` which follows the closing finds no seat. Otherwise
        // the partner would hear of the departure twice.
        Vacate(_seats[seat]);
        peer->Close();
    }
}

void Room::Vacate(Seat& seat)
{
    // The player's id, reconnect token and `hasMachine` stay for a return. Both players lose their
    // ready marks, so both must report again before the next start. The status changes before the
    // broadcast, which reports it.
    seat.peer = nullptr;
    seat.keys.clear();
    seat.keyChanges.clear();
    for (Seat& each : _seats)
        each.ready = each.inMenu = each.inBackground = false;
    _status = Status::Waiting;
    _pausedBy.clear();
    Broadcast(Report(Header::PlayerLeave, seat));
}

void Room::Receive(const Peer& peer, const wire::Frame& frame)
{
    Seat* seat = SeatOf(peer);
    if (!seat)
        return;
    switch (frame.header) {
    case Header::Ready:
        return OnReady(*seat);
    case Header::Input:
        return OnInput(*seat, frame.body.Bytes(1));
    case Header::Pause:
        return OnPause(*seat, frame.body.Number(1) == kPauseBackground ? kPauseBackground : kPauseMenu);
    case Header::Resume:
        return OnResume(*seat);
    case Header::UploadState:
        return OnUpload(*seat, frame.body);
    default:
        return;
    }
}

void Room::OnReady(Seat& seat)
{
    // The other player left while this one was between two scenes and not listening.
    if (_status == Status::Waiting)
        return seat.peer->Send(Report(Header::PlayerLeave, Other(seat)));
    seat.ready = true;
    StartWhenAble();
}

void Room::OnInput(Seat& seat, std::string keys)
{
    if (keys.size() != kKeyCount)
        return;
    // Changes go out one to an update, so that a tap shorter than an update is not lost; a flood keeps its latest.
    if (seat.keyChanges.size() == kMaxKeyChanges)
        seat.keyChanges.pop_front();
    seat.keyChanges.push_back(std::move(keys));
}

void Room::OnPause(Seat& seat, std::int64_t reason)
{
    if (_status == Status::Waiting)
        return;
    // A client answers its own pause by opening the pause menu, so coming back from the background is not enough.
    seat.inMenu = true;
    seat.inBackground |= reason == kPauseBackground;
    // In Ready the pause is only remembered, and `StartWhenAble` announces it right after the
    // start.
    if (_status != Status::Ready)
        AnnouncePause(seat, reason);
}

void Room::AnnouncePause(const Seat& seat, std::int64_t reason)
{
    // The first to pause stays named while the other pauses too.
    if (_status == Status::Running)
        _pausedBy = seat.playerId;
    _status = Status::Paused;
    Broadcast({Header::Pause, Body().Set(1, reason).Set(2, Player(seat.playerId)).Set(3, MachineStatus())});
}

void Room::OnResume(Seat& seat)
{
    // Each resume lifts one mark, the background's first. A pause from the background sets both,
    // so it takes two resumes, and the machine runs again only if the other player holds nothing
    // either.
    if (!seat.Holds())
        return;
    (seat.inBackground ? seat.inBackground : seat.inMenu) = false;
    if (_status != Status::Paused)
        return;
    if (!seat.Holds()) {
        const Seat& other = Other(seat);
        _status = other.Holds() ? Status::Paused : Status::Running;
        _pausedBy = other.Holds() ? other.playerId : "";
    }
    Broadcast(Report(Header::Resume, seat));
}

void Room::OnUpload(const Seat& seat, const Body& upload)
{
    // Only the first upload after a departure counts, and only from a player whose machine has
    // run. The comparison relies on the order of the `Status` values.
    if (!_savedIsStale || !seat.hasMachine || _status > Status::Ready)
        return;
    // An upload from before the last start, one that failed to pack, or one whose start would be too long for a
    // client, loses to what is already here.
    const std::int64_t frame = std::max<std::int64_t>(upload.Number(1), 1); // a start at frame 0 would load nothing
    // With frame 600 saved, an upload from frame 540 is passed over and the next start uses 600.
    if (upload.Number(1) >= _savedFrame && !upload.Bytes(2).empty() &&
        wire::Frame{Header::Start, Body().Set(1, frame).Set(2, upload.Bytes(2))}.Fits()) {
        _savedFrame = frame;
        _savedState = upload.Bytes(2);
    }
    // Cleared even if the upload was passed over, or the start would wait for another one.
    _savedIsStale = false;
    StartWhenAble();
}

void Room::StartWhenAble()
{
    // If both seats have gone to newcomers, nobody can upload, so the game starts from the last
    // saved state.
    const bool awaitsUpload = _savedIsStale && std::ranges::any_of(_seats, &Seat::hasMachine);
    if (_status != Status::Ready || awaitsUpload || !std::ranges::all_of(_seats, &Seat::ready))
        return;

    _status = Status::Running;
    // The machines now run on from the saved state, so the next start needs a fresh upload.
    _started = _justStarted = _savedIsStale = true;
    _ticksToUpdate = _rules.framePerUpdate;
    Broadcast({Header::Start, _savedFrame > 0 ? Body().Set(1, _savedFrame).Set(2, _savedState) : Body()});
    for (Seat& seat : _seats) {
        seat.hasMachine = true;
        if (seat.Holds())
            AnnouncePause(seat, kPauseMenu);
    }
}

void Room::Tick(Time now)
{
    std::erase_if(_tickets, [&](const auto& ticket) { return ticket.second < now; });
    if (Taken() > 0)
        _lastOccupied = now;
    // The countdown stands still during a pause. With `framePerUpdate` at 3, every third tick
    // sends an update, about every 50 ms.
    if (_status == Status::Running && --_ticksToUpdate <= 0) {
        _ticksToUpdate = _rules.framePerUpdate;
        ReleaseFrames();
    }
}

void Room::ReleaseFrames()
{
    Body update;
    int field = 2;
    for (Seat& seat : _seats) {
        const bool changed = !seat.keyChanges.empty();
        if (changed) {
            seat.keys = std::move(seat.keyChanges.front());
            seat.keyChanges.pop_front();
        }
        // A loaded state holds the keys of its own time, so the first update says both players' anew.
        if (changed || _justStarted)
            update.Set(field, seat.keys.empty() ? std::string(kKeyCount, '\0') : seat.keys);
        // Counts unchanged seats too, so the first seat is always field 2 and the second field 3.
        ++field;
    }
    _justStarted = false;
    Broadcast({Header::FrameUpdate, update});
}

Body Room::MachineStatus() const
{
    // The enum's numeric values go to the client, so reordering them changes the protocol.
    return Body().Set(1, static_cast<std::int64_t>(_status)).Set(2, _pausedBy);
}

wire::Frame Room::Report(Header header, const Seat& about) const
{
    return {header, Body().Set(1, Player(about.playerId)).Set(2, MachineStatus())};
}

void Room::Broadcast(const wire::Frame& frame)
{
    for (const Seat& seat : _seats)
        if (seat.peer)
            seat.peer->Send(frame);
}

} // namespace zarnok::server
