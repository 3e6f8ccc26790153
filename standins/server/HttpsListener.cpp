#include "standins/server/HttpsListener.h"

#include <httplib.h>

#include <algorithm>
#include <stdexcept>

// cpp-httplib comes prebuilt, so ThreadSanitizer does not see the atomics with which it hands a connection from one
// worker to the next, and each hand-over looks like a race. The server's own code stays checked.
extern "C" const char* __tsan_default_suppressions() // NOLINT(readability-identifier-naming)
{
    return "race:libcpp-httplib.so\n";
}

namespace zarnok::server {
namespace {

constexpr auto kLoopback = "127.0.0.1";
constexpr std::size_t kMaxBodyBytes = 16 << 20;
// A stalled request keeps its thread, and a test may stall everything that an app asks for at its start.
constexpr std::size_t kThreads = 32;

Request ToRequest(const httplib::Request& raw)
{
    Request request{.method = raw.method, .path = raw.path, .target = raw.target, .body = raw.body};
    for (const auto& [name, value] : raw.headers) {
        std::string lowerCase = name;
        std::ranges::transform(name, lowerCase.begin(), [](unsigned char c) { return std::tolower(c); });
        request.headers[lowerCase] = value;
    }
    request.params.insert(raw.params.begin(), raw.params.end());
    for (const auto& [name, part] : raw.files)
        request.params[name] = part.content;
    if (const auto method = request.Header("x-http-method-override"); raw.method == "POST" && !method.empty())
        request.method = method;
    return request;
}

void Write(const Reply& reply, httplib::Response& response)
{
    response.status = reply.status;
    for (const auto& [name, value] : reply.headers)
        response.set_header(name, value);
    if (!reply.cutShort || reply.body.empty())
        return response.set_content(reply.body, reply.contentType);
    response.set_content_provider(reply.body.size(), reply.contentType,
                                  [body = reply.body](std::size_t, std::size_t, httplib::DataSink& sink) {
                                      sink.write(body.data(), body.size() / 2);
                                      return false;
                                  });
}

} // namespace

HttpsListener::HttpsListener(const std::filesystem::path& certificateFile, const std::filesystem::path& keyFile,
                             int preferredPort)
    : _server(std::make_unique<httplib::SSLServer>(certificateFile.c_str(), keyFile.c_str()))
{
    if (!_server->is_valid())
        throw std::runtime_error("cannot use the certificate " + certificateFile.string());

    _server->new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
    _server->set_payload_max_length(kMaxBodyBytes);
    _server->set_tcp_nodelay(true);
    // An idle connection would hold a thread and delay the shutdown.
    _server->set_keep_alive_max_count(1);
    // The default, SO_REUSEPORT, would let two servers share one port.
    _server->set_socket_options([this](int socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        _socket = socket;
    });

    const bool gotPreferred = preferredPort > 0 && _server->bind_to_port(kLoopback, preferredPort);
    _port = gotPreferred ? preferredPort : _server->bind_to_any_port(kLoopback);
    // The library's backlog of 5 makes a burst of connections wait a second for a retry.
    if (_port <= 0 || listen(_socket, SOMAXCONN) != 0)
        throw std::runtime_error("cannot listen on the loopback address");
}

HttpsListener::~HttpsListener()
{
    if (!_thread.joinable())
        return;
    _server->stop();
    _thread.join();
}

void HttpsListener::Start(std::function<Reply(Request)> answer)
{
    const auto handler = [answer = std::move(answer)](const httplib::Request& request, httplib::Response& response) {
        Write(answer(ToRequest(request)), response);
    };
    _server->Get(".*", handler).Post(".*", handler).Put(".*", handler).Delete(".*", handler);
    _thread = std::thread([this] { _server->listen_after_bind(); });
    // stop() does nothing until the loop runs.
    while (!_server->is_running())
        std::this_thread::yield();
}

} // namespace zarnok::server
