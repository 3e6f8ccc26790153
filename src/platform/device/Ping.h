#pragma once

#include <string>

namespace zarnok {

/// Asks an IPv4 address whether it is there, without blocking.
///
/// That is an ICMP echo where the system lets a user send one. Elsewhere it is a connection to the DNS port, which
/// proves as much whether the host accepts or refuses it.
class Ping {
public:
    explicit Ping(const std::string& address);
    ~Ping();
    Ping(const Ping&) = delete;
    Ping& operator=(const Ping&) = delete;

    /// A ping that could not be sent never is answered.
    bool HasAnswered();

private:
    void Finish(bool answered);

    int _socket = -1;
    bool _isEcho = true;
    bool _answered = false;
};

} // namespace zarnok
