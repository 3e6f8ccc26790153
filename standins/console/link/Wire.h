#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace zarnok::console {

/// The IPv4 address in `text`, if it belongs to the device itself (loopback or one of its interfaces) or to a private
/// network.
std::optional<std::uint32_t> ParseLocalAddress(const char* text);

/// A TCP connection to the one other device, carrying whole messages. No call blocks; not thread-safe.
class Wire {
public:
    Wire(std::uint32_t address, std::uint16_t port);
    ~Wire();

    /// Both give up the present connection. Once a peer is accepted, others are turned away.
    bool Listen();
    /// An address outside the local network is never dialled: the wire just stays down.
    void Dial();
    void HangUp();

    /// Accepts, connects, writes and reads whatever is ready.
    void Poll();
    bool IsUp() const;

    /// At most 65,535 bytes. Dropped while the wire is down.
    void Send(std::string_view message);
    /// What arrived before the wire went down can still be taken.
    std::optional<std::string> Receive();

private:
    void Flush();

    struct Sockets;
    std::unique_ptr<Sockets> _sockets;
    std::string _incoming;
    std::string _outgoing;
};

} // namespace zarnok::console
