#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace zarnok {

/// One TCP connection at a time, served by a thread of its own. No call waits for the network.
class TcpClient {
public:
    /// Called on the socket thread, one at a time. They must not call the client.
    struct Handlers {
        std::function<void()> connected;
        /// Returns false to end the connection.
        std::function<bool(std::string_view bytes)> received;
        /// The attempt failed or the connection ended; nothing follows it.
        std::function<void(bool wasConnected)> ended;
    };

    explicit TcpClient(Handlers handlers);
    ~TcpClient();

    /// Replaces the current connection. Uses IPv4, or IPv6 for a host without an IPv4 address.
    void Connect(std::string host, int port);

    /// Ends the connection or the attempt. No handler runs for it once this has returned.
    void Close();

    /// Writes the bytes whole, after those of earlier calls. False when no connection is open. Safe from any thread.
    bool Send(std::string bytes);

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

} // namespace zarnok
