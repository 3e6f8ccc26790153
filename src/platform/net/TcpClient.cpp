#include "platform/net/TcpClient.h"

#include "platform/scene/MainThread.h"

#include <asio/connect.hpp>
#include <asio/executor_work_guard.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>
#include <asio/write.hpp>

#include <deque>
#include <tuple>

namespace zarnok {
namespace {

using asio::ip::tcp;

/// What belongs to one connection. Only the socket thread touches it.
struct Link {
    explicit Link(asio::io_context& io) : socket(io) {}

    tcp::socket socket;
    std::string host;
    std::string port;
    std::deque<std::string> outbox;
    std::array<char, 64 * 1024> inbox;
    mainthread::WorkInFlight inFlight; // the peer lives in real time, so a stepped clock must too
};

using LinkPtr = std::shared_ptr<Link>;

} // namespace

struct TcpClient::Impl {
    explicit Impl(Handlers handlers) : handlers(std::move(handlers)) {}

    void Resolve(const LinkPtr& link, tcp family)
    {
        resolver.async_resolve(family, link->host, link->port, tcp::resolver::numeric_service,
                               [this, link, family](std::error_code error, const tcp::resolver::results_type& found) {
                                   std::scoped_lock lock(mutex);
                                   if (link != current)
                                       return;
                                   if (!error)
                                       Open(link, found);
                                   else if (family == tcp::v4())
                                       Resolve(link, tcp::v6());
                                   else
                                       End();
                               });
    }

    /// A completion that runs `next` under the lock, ends the connection on an error, and does nothing once the link
    /// has been replaced or closed.
    auto Then(LinkPtr link, auto next)
    {
        return [this, link = std::move(link), next](std::error_code error, const auto& result) {
            std::scoped_lock lock(mutex);
            if (link != current)
                return;
            if (error)
                End();
            else
                next(link, result);
        };
    }

    void Open(const LinkPtr& link, const tcp::resolver::results_type& addresses)
    {
        asio::async_connect(link->socket, addresses, Then(link, [this](const LinkPtr& opened, const tcp::endpoint&) {
                                // A key press must not wait for the one before it to be acknowledged.
                                std::error_code ignored;
                                std::ignore = opened->socket.set_option(tcp::no_delay(true), ignored);
                                connected = true;
                                handlers.connected();
                                Read(opened);
                            }));
    }

    void Read(const LinkPtr& link)
    {
        link->socket.async_read_some(asio::buffer(link->inbox), Then(link, [this](const LinkPtr& open, size_t size) {
                                         if (handlers.received({open->inbox.data(), size}))
                                             Read(open);
                                         else
                                             End();
                                     }));
    }

    void Write(const LinkPtr& link)
    {
        asio::async_write(link->socket, asio::buffer(link->outbox.front()),
                          Then(link, [this](const LinkPtr& open, size_t) {
                              open->outbox.pop_front();
                              if (!open->outbox.empty())
                                  Write(open);
                          }));
    }

    void End()
    {
        const bool wasConnected = connected;
        Release();
        handlers.ended(wasConnected);
    }

    void Release()
    {
        connected = false;
        if (!current)
            return;
        asio::post(io, [link = std::exchange(current, nullptr)] {
            std::error_code ignored;
            std::ignore = link->socket.close(ignored);
        });
    }

    Handlers handlers;
    asio::io_context io;
    asio::executor_work_guard<asio::io_context::executor_type> keepRunning = asio::make_work_guard(io);
    tcp::resolver resolver{io};
    std::thread thread; // started by the first connection

    std::mutex mutex; // guards the two below, and is held while a handler runs
    LinkPtr current;
    bool connected = false;
};

TcpClient::TcpClient(Handlers handlers) : _impl(std::make_unique<Impl>(std::move(handlers))) {}

TcpClient::~TcpClient()
{
    Close();
    _impl->io.stop();
    if (_impl->thread.joinable())
        _impl->thread.join();
}

void TcpClient::Connect(std::string host, int port)
{
    auto link = std::make_shared<Link>(_impl->io);
    link->host = std::move(host);
    // The resolver would wrap a number beyond 16 bits round to some other port; nothing listens on port 0.
    link->port = std::to_string(std::in_range<uint16_t>(port) ? port : 0);

    std::scoped_lock lock(_impl->mutex);
    _impl->Release();
    _impl->current = link;
    asio::post(_impl->io, [impl = _impl.get(), link] { impl->Resolve(link, tcp::v4()); });
    if (!_impl->thread.joinable())
        _impl->thread = std::thread([impl = _impl.get()] { impl->io.run(); });
}

void TcpClient::Close()
{
    std::scoped_lock lock(_impl->mutex);
    _impl->Release();
}

bool TcpClient::Send(std::string bytes)
{
    std::scoped_lock lock(_impl->mutex);
    if (!_impl->connected)
        return false;
    asio::post(_impl->io, [impl = _impl.get(), link = _impl->current, bytes = std::move(bytes)]() mutable {
        link->outbox.push_back(std::move(bytes));
        if (link->outbox.size() == 1)
            impl->Write(link);
    });
    return true;
}

} // namespace zarnok
