/*
 * Lets two players find a room by code or by chance, and carries their frames to and from it over
 * TCP. The public methods hand their work to the relay's thread through `Impl::Call` and return a
 * token, which the client then presents in a Login frame on its own connection. From then on
 * `Connection` passes frames to its `Room`, and the room answers through `Peer::Send`. The same
 * thread runs the sockets, the timers and the ticks of the rooms, so none of that state has a
 * lock.
 */
#include "standins/server/relay/Relay.h"

#include "standins/server/Crypto.h"

#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>
#include <asio/steady_timer.hpp>
#include <asio/write.hpp>

#include <future>
#include <list>
#include <tuple>

namespace zarnok::server {
namespace {

using asio::ip::tcp;
using Clock = std::chrono::steady_clock;
using Rooms = std::list<std::shared_ptr<Room>>;
using namespace std::chrono_literals;

constexpr auto kFrameTime = 16667us;
constexpr auto kCheckInterval = 5s;
constexpr std::size_t kCodeDigits = 6;

constexpr auto kNoSuchRoom = "_MESSAGE_MULTI_ROOM_NOT_FOUND";
constexpr auto kRoomFull = "_MESSAGE_MULTI_ROOM_FULL";
constexpr auto kOtherVersion = "_MESSAGE_MULTI_OTHER_VERSION";

bool Plays(const Room& room, const std::string& gameId, std::int64_t version)
{
    return room.Rules().gameId == gameId && room.Rules().version == version;
}

Room* FindRoom(const Rooms& rooms, auto fits)
{
    const auto found = std::ranges::find_if(rooms, [&](const auto& room) { return fits(*room); });
    return found == rooms.end() ? nullptr : found->get();
}

/// One client. Its pending read keeps it alive.
class Connection final : public Peer, public std::enable_shared_from_this<Connection> {
public:
    Connection(tcp::socket socket, const Rooms& rooms) : _socket(std::move(socket)), _rooms(rooms) {}

    void Start()
    {
        std::error_code ignored;
        std::ignore = _socket.set_option(tcp::no_delay(true), ignored);
        Read();
        Watch();
    }

    // Only the front of the outbox is ever being written, since two writes at once could mix their
    // bytes. A frame that finds others ahead of it just queues, and `Write` goes on to it later.
    // With a delay of 50 ms, a frame sent at 0 ms leaves at 50 ms at the earliest.
    void Send(const wire::Frame& frame) override
    {
        _outbox.push_back({Clock::now() + (_room ? _room->Rules().delay : 0ms), frame.Encode()});
        if (_outbox.size() == 1)
            Write();
    }

    // Does not give up the seat itself: closing makes the pending read fail, and its handler then
    // calls `Leave`. Calling this twice does no harm.
    void Close() override
    {
        std::error_code ignored;
        std::ignore = _socket.close(ignored);
        _watchTimer.cancel();
    }

private:
    struct Outgoing {
        Clock::time_point due;
        std::string bytes;
    };

    void Read()
    {
        _socket.async_read_some(asio::buffer(_chunk), [this, self = shared_from_this()](auto error, std::size_t size) {
            if (!error && Consume({_chunk.data(), size}))
                return Read();
            Close();
            if (_room)
                _room->Leave(*this);
        });
    }

    bool Consume(std::string_view bytes)
    {
        _lastHeard = Clock::now();
        _inbox += bytes;
        try {
            std::string_view rest = _inbox;
            while (const auto frame = wire::TakeFrame(rest))
                Handle(*frame);
            // Keeps the start of a frame whose rest has yet to arrive. If 10 bytes held one frame
            // of 7, `rest` has 3 left and 7 are erased.
            _inbox.erase(0, _inbox.size() - rest.size());
            return true;
        } catch (const std::exception&) {
            return false;
        }
    }

    // Before a login only Ping and Login have an effect. Afterwards a second Login goes to the
    // room, which ignores it.
    void Handle(const wire::Frame& frame)
    {
        if (frame.header == wire::Header::Ping)
            Send(frame);
        else if (_room)
            _room->Receive(*this, frame);
        else if (frame.header == wire::Header::Login)
            Login(frame.body);
    }

    void Login(const wire::Body& request)
    {
        const std::string token = request.Bytes(1);
        const auto room = std::ranges::find_if(_rooms, [&](const auto& each) { return each->Knows(token); });
        if (room == _rooms.end())
            return Refuse(kNoSuchRoom);
        if (!Plays(**room, request.Bytes(2), request.Number(3)))
            return Refuse(kOtherVersion);
        // Set before `Join`, which already sends through this connection and so needs the room's
        // delay. It is cleared again on failure, so that the client can try another token.
        _room = *room;
        if (!_room->Join(*this, token)) {
            _room.reset();
            Refuse(kRoomFull);
        }
    }

    // The connection stays, since a client drops what it has not read when it closes.
    void Refuse(const char* cause) { Send({wire::Header::Login, wire::Body().Set(1, 0).Set(2, cause)}); }

    void Write()
    {
        _delayTimer.expires_at(_outbox.front().due);
        _delayTimer.async_wait([this, self = shared_from_this()](auto) {
            asio::async_write(_socket, asio::buffer(_outbox.front().bytes), [this, self](auto error, std::size_t) {
                // The failed frame stays at the front, so that later calls of `Send` find the
                // outbox occupied and start no new write.
                if (error)
                    return Close();
                _outbox.pop_front();
                if (!_outbox.empty())
                    Write();
            });
        });
    }

    /// Asks for a sign of life now and then, and hangs up on a client that gives none.
    void Watch()
    {
        _watchTimer.expires_after(kCheckInterval);
        _watchTimer.async_wait([this, self = shared_from_this()](auto error) {
            // Cancelling the timer does not stop a handler that is already queued, hence the look
            // at the socket as well.
            if (error || !_socket.is_open())
                return;
            if (Clock::now() - _lastHeard > kCheckInterval + (_room ? _room->Rules().waiting : kCheckInterval))
                return Close();
            Send({wire::Header::NetworkCheck, {}});
            Watch();
        });
    }

    tcp::socket _socket;
    asio::steady_timer _delayTimer{_socket.get_executor()};
    asio::steady_timer _watchTimer{_socket.get_executor()};
    const Rooms& _rooms;
    std::shared_ptr<Room> _room;
    std::array<char, 16 * 1024> _chunk;
    std::string _inbox;
    std::deque<Outgoing> _outbox;
    Clock::time_point _lastHeard = Clock::now();
};

Relay::Admission Admit(Room& room)
{
    return {.token = room.IssueTicket(Clock::now())};
}

} // namespace

struct Relay::Impl {
    void Accept()
    {
        acceptor.async_accept([this](std::error_code error, tcp::socket socket) {
            if (!error)
                std::make_shared<Connection>(std::move(socket), rooms)->Start();
            Accept();
        });
    }

    /// Ticks for as long as there are rooms.
    void TickAt(Clock::time_point time)
    {
        // The next tick is reckoned from the planned time, not from the actual one, so small
        // delays do not add up: a tick planned for 0 ms that runs at 3 ms is still followed by one
        // at 16.667 ms. After a stall of a second, only the last 100 ms, about six ticks, are made
        // up.
        ticker.expires_at(time);
        ticker.async_wait([this, time](std::error_code) {
            const auto now = Clock::now();
            for (const auto& room : rooms)
                room->Tick(now);
            // Comes after the ticks, which drop expired tickets and note whether anyone is still
            // there.
            rooms.remove_if([&](const auto& room) { return room->IsOver(now); });
            // After a long stall the lost frames are skipped, not released in a burst.
            if (!rooms.empty())
                TickAt(std::max(time + kFrameTime, now - 100ms));
        });
    }

    Room* WithCode(const std::string& code) const
    {
        return FindRoom(rooms, [&](const Room& room) { return room.Code() == code; });
    }

    Room& Open(const RoomRules& rules)
    {
        std::string code;
        do
            code = RandomHex(kCodeDigits);
        while (WithCode(code));
        // An empty list means that no tick is pending, since `TickAt` stops when the last room
        // goes. Starting the ticker beside a running one would cut short its wait. The new room is
        // in the list before the handler can run, as both use this thread.
        if (rooms.empty())
            TickAt(Clock::now() + kFrameTime);
        return *rooms.emplace_back(std::make_shared<Room>(code, rules));
    }

    /// Runs `work` on the relay's thread, the only one that touches the rooms, and waits for it.
    auto Call(auto work)
    {
        // An exception in `work` reaches the caller through the future. Calling this on the
        // relay's own thread would wait forever, and so would a call after the destructor has
        // stopped `io`.
        std::packaged_task task(std::move(work));
        auto result = task.get_future();
        asio::post(io, [task = std::move(task)]() mutable { task(); });
        return result.get();
    }

    // Declared before `io`, so that it outlives the connections, which refer to it and are
    // destroyed with the handlers still pending in `io`.
    Rooms rooms;
    asio::io_context io;
    tcp::acceptor acceptor{io, {asio::ip::address_v4::loopback(), 0}};
    const int port = acceptor.local_endpoint().port();
    asio::steady_timer ticker{io};
    std::thread thread;
};

Relay::Relay() : _impl(std::make_unique<Impl>())
{
    // The pending accept gives `run` something to wait for; without it the thread would end at
    // once.
    _impl->Accept();
    _impl->thread = std::thread([this] { _impl->io.run(); });
}

Relay::~Relay()
{
    _impl->io.stop();
    _impl->thread.join();
}

int Relay::Port() const
{
    return _impl->port;
}

Relay::Admission Relay::Create(const RoomRules& rules)
{
    return _impl->Call([&] { return Admit(_impl->Open(rules)); });
}

Relay::Admission Relay::Find(const RoomRules& rules, std::string code)
{
    std::erase(code, ' ');
    std::ranges::transform(code, code.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return _impl->Call([&]() -> Admission {
        Room* room = _impl->WithCode(code);
        if (!room)
            return {.refusal = kNoSuchRoom};
        if (!Plays(*room, rules.gameId, rules.version))
            return {.refusal = kOtherVersion};
        // Unused tickets count too, so a room with one player and one invited guest is already
        // full.
        if (room->Taken() >= 2)
            return {.refusal = kRoomFull};
        return Admit(*room);
    });
}

Relay::Admission Relay::QuickJoin(const RoomRules& rules)
{
    return _impl->Call([&] {
        // The search and the new ticket share one task, so two callers cannot both be given the
        // last place.
        Room* waiting = FindRoom(_impl->rooms, [&](const Room& room) {
            return room.Taken() == 1 && !room.HasStarted() && Plays(room, rules.gameId, rules.version);
        });
        return Admit(waiting ? *waiting : _impl->Open(rules));
    });
}

void Relay::Cut(std::size_t seat)
{
    _impl->Call([&] {
        for (const auto& room : _impl->rooms)
            room->Cut(seat);
    });
}

} // namespace zarnok::server
