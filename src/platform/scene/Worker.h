#pragma once

#include "platform/scene/MainThread.h"
#include "platform/scene/Routine.h"

#include <future>

namespace zarnok {

/// `const auto result = co_await OnWorker([input] { return Slow(input); });` runs the job on a thread of its own.
/// Stopping the routine waits for the job, so that it never outlives what it uses; it must therefore end soon.
template <class Job>
Task<std::invoke_result_t<Job>> OnWorker(Job job)
{
    const mainthread::WorkInFlight working;
    auto result = std::async(std::launch::async, std::move(job));
    while (result.wait_for(std::chrono::seconds::zero()) != std::future_status::ready)
        co_await NextFrame();
    co_return result.get();
}

} // namespace zarnok
