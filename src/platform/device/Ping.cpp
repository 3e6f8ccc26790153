/*
 * Sends one probe from the constructor and learns its outcome by polling the socket with no wait.
 * Finish stores the verdict and closes the socket, after which HasAnswered only repeats that
 * verdict. An echo counts once the socket has something to read, a connection once it is writable.
 */
#include "platform/device/Ping.h"

#include <arpa/inet.h>
#include <netinet/ip_icmp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace zarnok {

Ping::Ping(const std::string& address)
{
    constexpr int kDnsPort = 53;
    constexpr int kFlags = SOCK_NONBLOCK | SOCK_CLOEXEC;
    sockaddr_in target{.sin_family = AF_INET, .sin_port = htons(kDnsPort)};
    // Text that is no IPv4 address leaves the socket at -1, so the ping stays unanswered.
    if (inet_pton(AF_INET, address.c_str(), &target.sin_addr) != 1)
        return;
    const auto* peer = reinterpret_cast<const sockaddr*>(&target);

    _socket = socket(AF_INET, SOCK_DGRAM | kFlags, IPPROTO_ICMP);
    _isEcho = _socket >= 0;
    if (_isEcho) {
        // The kernel fills in the identifier and the checksum.
        const icmphdr request{.type = ICMP_ECHO};
        if (sendto(_socket, &request, sizeof request, 0, peer, sizeof target) < 0)
            Finish(false);
        return;
    }
    _socket = socket(AF_INET, SOCK_STREAM | kFlags, 0);
    // A connection under way reports EINPROGRESS and is left to HasAnswered; an immediate refusal
    // already proves the host is there.
    if (connect(_socket, peer, sizeof target) != 0 && errno != EINPROGRESS)
        Finish(errno == ECONNREFUSED);
}

Ping::~Ping()
{
    Finish(_answered);
}

bool Ping::HasAnswered()
{
    pollfd watch{.fd = _socket, .events = static_cast<short>(_isEcho ? POLLIN : POLLOUT)};
    if (_socket >= 0 && poll(&watch, 1, 0) > 0) {
        int error = 0;
        socklen_t size = sizeof error;
        // Poll also wakes for failures, so the pending error decides: 0 or ECONNREFUSED came from
        // the host, while EHOSTUNREACH, say, counts as no answer.
        getsockopt(_socket, SOL_SOCKET, SO_ERROR, &error, &size);
        Finish(error == 0 || error == ECONNREFUSED);
    }
    return _answered;
}

void Ping::Finish(bool answered)
{
    _answered = answered;
    if (_socket >= 0)
        close(std::exchange(_socket, -1));
}

} // namespace zarnok
