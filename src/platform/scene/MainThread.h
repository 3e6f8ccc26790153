#pragma once

#include <functional>

/// The queue through which other threads reach the main thread.
namespace zarnok::mainthread {

/// Runs `action` at the start of the next frame. Safe from any thread.
void Post(std::function<void()> action);

/// Runs what has been posted so far. The frame loop calls this.
void RunPosted();

/// Marks work that another thread or process will finish, such as a request. While any is in flight the stepped clock
/// moves no faster than real time, so that a test never races ahead into a time-out.
class WorkInFlight {
public:
    WorkInFlight();
    ~WorkInFlight();
    WorkInFlight(const WorkInFlight&) = delete;
    WorkInFlight& operator=(const WorkInFlight&) = delete;

    static bool Any();
};

} // namespace zarnok::mainthread
