#pragma once

#include "standins/server/Server.h"

#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace zarnok::server {

/// Stands in front of the server when it runs with --controls: records requests and spoils answers on a test's orders.
/// tests/support/TestServer.h describes the orders.
class TestControls {
public:
    explicit TestControls(Server& server);

    /// Safe from any thread.
    Reply Answer(const Request& request);

    /// Forgets all faults and lets stalled requests go on.
    void Heal();

private:
    struct Fault {
        std::string match;
        std::string kind;
        std::string body;
        int status = 0;
        std::int64_t skip = 0;
        /// Negative: without end.
        std::int64_t times = 0;
    };

    Reply AddFault(const Request& request);
    /// Records the request and waits out a stall. Returns any other fault that is due.
    std::optional<Fault> Admit(const Request& request);

    Server& _server;
    std::mutex _lock;
    std::condition_variable _healed;
    int _healings = 0;
    std::vector<Fault> _faults;
    Json _requests = Json::array();
};

} // namespace zarnok::server
