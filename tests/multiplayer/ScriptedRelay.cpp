/*
 * Plays the relay's end of a loopback socket. Accept takes the next client and drops the one
 * before it; Send and Expect then exchange bytes with that client until HangUp closes the
 * connection and forgets what was received. The waits poll without blocking inside RunUntil, so
 * that the client can go on between two polls.
 */
#include "tests/multiplayer/ScriptedRelay.h"

#include "tests/support/Frames.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <sstream>

namespace zarnok {

std::string Hex(std::string_view digits)
{
    std::istringstream in{std::string(digits)};
    std::string bytes;
    for (int byte = 0; in >> std::hex >> byte;)
        bytes += static_cast<char>(byte);
    return bytes;
}

ScriptedRelay::ScriptedRelay() : _listener(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0))
{
    // The port stays 0, which lets the system pick a free one; getsockname reads it back.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    EXPECT_TRUE(bind(_listener, generic, size) == 0 && listen(_listener, 4) == 0 &&
                getsockname(_listener, generic, &size) == 0);
    _port = ntohs(address.sin_port);
}

ScriptedRelay::~ScriptedRelay()
{
    HangUp();
    close(_listener);
}

bool ScriptedRelay::Accept()
{
    int next = -1;
    // Once next is set, a further poll accepts nothing more, which would lose the first socket.
    if (!RunUntil([&] { return next >= 0 || (next = accept4(_listener, nullptr, nullptr, SOCK_CLOEXEC)) >= 0; }))
        return false;
    HangUp();
    _client = next;
    return true;
}

void ScriptedRelay::Send(std::string_view bytes) const
{
    // Without MSG_NOSIGNAL, sending to a client that has hung up could end the whole test program
    // with SIGPIPE.
    EXPECT_EQ(send(_client, bytes.data(), bytes.size(), MSG_NOSIGNAL), std::ssize(bytes));
}

bool ScriptedRelay::Expect(std::string_view bytes)
{
    const bool arrived = RunUntil([&] {
        std::array<char, 65536> chunk;
        const auto size = recv(_client, chunk.data(), chunk.size(), MSG_DONTWAIT);
        // recv returns -1 while nothing is there, which counts as no bytes. Earlier bytes are
        // kept, so a sequence split over two reads is still found.
        _received.append(chunk.data(), std::max<ssize_t>(size, 0));
        return _received.find(bytes) != std::string::npos;
    });
    if (arrived)
        _received.erase(0, _received.find(bytes) + bytes.size());
    return arrived;
}

bool ScriptedRelay::Sync()
{
    const std::string networkCheck = Hex("01 28");
    Send(networkCheck);
    return Expect(networkCheck);
}

bool ScriptedRelay::ExpectHangUp() const
{
    return RunUntil([&] {
        std::array<char, 4096> ignored;
        // Bytes read here are thrown away, so a later Expect does not see them.
        const auto size = recv(_client, ignored.data(), ignored.size(), MSG_DONTWAIT);
        return size == 0 || (size < 0 && errno == ECONNRESET);
    });
}

void ScriptedRelay::HangUp()
{
    if (_client >= 0)
        close(std::exchange(_client, -1));
    _received.clear();
}

} // namespace zarnok
