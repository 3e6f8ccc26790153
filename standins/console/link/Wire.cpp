/*
 * Carries whole messages over one TCP connection without blocking. `Listen` and `Dial` only start
 * a connection; a later `Poll` accepts it or runs the connect handler, and `Establish` then marks
 * it up. `Send` puts a two-byte length before each message in `_outgoing`, `Poll` collects bytes
 * in `_incoming`, and `Receive` cuts the messages out again. `HangUp` resets all of this, so both
 * ways of connecting begin with it.
 */
#include "standins/console/link/Wire.h"

#include "standins/console/Bytes.h"

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <ifaddrs.h>
#include <netinet/in.h>

#include <array>
#include <memory>

namespace zarnok::console {
namespace {

using asio::ip::tcp;

constexpr int kLengthSize = 2;
constexpr std::size_t kLongestBacklog = 1 << 20;

// Two windows on one machine are on one local network too, whatever range its interfaces lie in.
bool IsOwnInterface(std::uint32_t address)
{
    ifaddrs* first = nullptr;
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> interfaces(getifaddrs(&first) == 0 ? first : nullptr,
                                                                      freeifaddrs);
    for (const ifaddrs* entry = interfaces.get(); entry; entry = entry->ifa_next) {
        if (entry->ifa_addr && entry->ifa_addr->sa_family == AF_INET &&
            ntohl(reinterpret_cast<const sockaddr_in*>(entry->ifa_addr)->sin_addr.s_addr) == address)
            return true;
    }
    return false;
}

bool IsLocal(std::uint32_t address)
{
    // The shifts compare network prefixes: 0xAC1 in the top 12 bits covers 172.16 to 172.31,
    // 0xC0A8 is 192.168 and 0xA9FE is the link-local 169.254. The interfaces are listed only when
    // none of these match.
    return address >> 24 == 127 || address >> 24 == 10 || address >> 20 == 0xAC1 || address >> 16 == 0xC0A8 ||
           address >> 16 == 0xA9FE || IsOwnInterface(address);
}

} // namespace

std::optional<std::uint32_t> ParseLocalAddress(const char* text)
{
    asio::error_code error;
    const auto address = asio::ip::make_address_v4(text, error).to_uint();
    return !error && IsLocal(address) ? std::optional(address) : std::nullopt;
}

struct Wire::Sockets {
    tcp::endpoint endpoint;
    // Declared before the acceptor and the socket, which are built on it and must be destroyed
    // first.
    asio::io_context context;
    tcp::acceptor acceptor{context};
    tcp::socket socket{context};
    bool up = false;

    void Establish()
    {
        asio::error_code error;
        std::ignore = acceptor.close(error);
        std::ignore = socket.set_option(tcp::no_delay(true), error);
        up = !socket.non_blocking(true, error);
    }

    void RunReady()
    {
        // A context that has run out of work stays stopped, and `poll` would then run no handlers.
        context.restart();
        context.poll();
    }
};

Wire::Wire(std::uint32_t address, std::uint16_t port) : _sockets(std::make_unique<Sockets>())
{
    _sockets->endpoint = {asio::ip::address_v4(address), port};
}

Wire::~Wire() = default;

bool Wire::Listen()
{
    HangUp();
    auto& acceptor = _sockets->acceptor;
    asio::error_code error;
    const bool failed =
        acceptor.open(tcp::v4(), error) || acceptor.set_option(tcp::acceptor::reuse_address(true), error) ||
        acceptor.bind(_sockets->endpoint, error) || acceptor.listen(1, error) || acceptor.non_blocking(true, error);
    if (failed)
        HangUp();
    return !failed;
}

void Wire::Dial()
{
    HangUp();
    if (!IsLocal(_sockets->endpoint.address().to_v4().to_uint()))
        return;
    _sockets->socket.async_connect(_sockets->endpoint, [sockets = _sockets.get()](const asio::error_code& error) {
        // If the connect had succeeded but its handler was still queued when `HangUp` closed the
        // socket, there is no error to see, and only the open check stops it.
        if (!error && sockets->socket.is_open())
            sockets->Establish();
    });
}

void Wire::HangUp()
{
    asio::error_code ignored;
    std::ignore = _sockets->acceptor.close(ignored);
    std::ignore = _sockets->socket.close(ignored);
    _sockets->RunReady(); // so that a dial in progress cannot complete later
    _sockets->up = false;
    _incoming.clear();
    _outgoing.clear();
}

void Wire::Poll()
{
    Sockets& sockets = *_sockets;
    asio::error_code error;
    sockets.RunReady();
    if (sockets.acceptor.is_open() && !sockets.acceptor.accept(sockets.socket, error))
        sockets.Establish();
    if (!sockets.up)
        return;

    Flush();
    std::array<char, 4096> chunk;
    // Reading normally ends with `would_block`. At 1 MiB it pauses until the next poll, which
    // bounds the buffer.
    do
        _incoming.append(chunk.data(), sockets.socket.read_some(asio::buffer(chunk), error));
    while (!error && _incoming.size() < kLongestBacklog);
    if ((error && error != asio::error::would_block) || _outgoing.size() > kLongestBacklog)
        sockets.up = false;
}

bool Wire::IsUp() const
{
    return _sockets->up;
}

void Wire::Send(std::string_view message)
{
    if (!_sockets->up)
        return;
    AppendNumber(_outgoing, message.size(), kLengthSize);
    _outgoing += message;
    Flush();
}

void Wire::Flush()
{
    asio::error_code ignored; // the next read finds a broken connection
    // The socket may take only part of the buffer; what is left stays for the next flush.
    if (!_outgoing.empty())
        _outgoing.erase(0, _sockets->socket.write_some(asio::buffer(_outgoing), ignored));
}

std::optional<std::string> Wire::Receive()
{
    Reader reader(_incoming);
    std::string message(reader.Bytes(reader.Number(kLengthSize)));
    // A message that has only partly arrived leaves `_incoming` untouched, to be read again from
    // its length once more bytes are there.
    if (!reader.Sound())
        return std::nullopt;
    _incoming.erase(0, kLengthSize + message.size());
    return message;
}

} // namespace zarnok::console
