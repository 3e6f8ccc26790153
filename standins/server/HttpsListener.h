#pragma once

#include "standins/server/Message.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <thread>

namespace httplib {
class SSLServer;
}

namespace zarnok::server {

/// HTTPS on 127.0.0.1.
class HttpsListener {
public:
    /// Binds `preferredPort`, or a free port when that is 0 or taken. Throws on failure.
    HttpsListener(const std::filesystem::path& certificateFile, const std::filesystem::path& keyFile,
                  int preferredPort);
    /// Waits for the requests under way.
    ~HttpsListener();

    int Port() const { return _port; }

    /// Starts to serve. `answer` is called from many threads at once.
    void Start(std::function<Reply(Request)> answer);

private:
    std::unique_ptr<httplib::SSLServer> _server;
    int _socket = -1;
    int _port = 0;
    std::thread _thread;
};

} // namespace zarnok::server
