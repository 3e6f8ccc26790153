#pragma once

#include "platform/net/Http.h"
#include "platform/scene/MainThread.h"

#include <atomic>
#include <memory>

/// What Http.cpp hands to the network thread.
namespace zarnok::http::detail {

struct Job {
    Request request;
    /// Called on the network thread.
    std::function<void(Response)> done;
    /// May be null.
    std::shared_ptr<const std::atomic<bool>> cancelled;
    std::unique_ptr<mainthread::WorkInFlight> inFlight = std::make_unique<mainthread::WorkInFlight>();
};

void Submit(Job job);

} // namespace zarnok::http::detail
