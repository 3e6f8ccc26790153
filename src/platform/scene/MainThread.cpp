/*
 * Hands callbacks from any thread over to whichever thread calls RunPosted, and keeps an atomic
 * count of unfinished work.
 */
#include "platform/scene/MainThread.h"

#include <atomic>
#include <mutex>
#include <vector>

namespace zarnok::mainthread {
namespace {

std::mutex postedLock;
std::vector<std::function<void()>> posted;
std::atomic<int> inFlight;

} // namespace

void Post(std::function<void()> action)
{
    const std::scoped_lock lock(postedLock);
    posted.push_back(std::move(action));
}

void RunPosted()
{
    std::vector<std::function<void()>> due;
    {
        const std::scoped_lock lock(postedLock);
        // Taking the whole queue lets the actions run without the lock, so an action may itself
        // post; that one waits for the next call.
        due.swap(posted);
    }
    for (auto& action : due)
        action();
}

WorkInFlight::WorkInFlight()
{
    ++inFlight;
}

WorkInFlight::~WorkInFlight()
{
    --inFlight;
}

bool WorkInFlight::Any()
{
    return inFlight > 0;
}

} // namespace zarnok::mainthread
