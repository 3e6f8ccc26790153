#include "platform/scene/Routine.h"

#include <vector>

namespace zarnok {
namespace {

std::vector<std::shared_ptr<detail::Run>> runs;

} // namespace

void detail::Run::Resume()
{
    executing = true;
    innermost.resume();
    executing = false;
    if (stopped || outermost.done())
        Stop();
}

void detail::Run::Stop()
{
    stopped = true;
    if (!executing && outermost)
        std::exchange(outermost, {}).destroy();
}

bool RoutineHandle::IsRunning() const
{
    const auto run = _run.lock();
    return run && !run->stopped;
}

void RoutineHandle::Stop()
{
    if (const auto run = _run.lock())
        run->Stop();
}

RoutineHandle routines::Start(Component& owner, Routine routine, bool endsWhenInactive)
{
    const auto handle = routine.Release();
    const auto run = std::make_shared<detail::Run>(
        detail::Run{.owner = &owner, .endsWhenInactive = endsWhenInactive, .outermost = handle, .innermost = handle});
    handle.promise().run = run.get();
    runs.push_back(run);
    run->Resume();
    return RoutineHandle(run);
}

// Both loops go by index: a routine, or a destructor in its frame, may start another.
void routines::Stop(const Component& owner, bool onlyThoseThatEndWhenInactive)
{
    // NOLINTNEXTLINE(modernize-loop-convert): a new routine would leave an iterator dangling.
    for (std::size_t i = 0, count = runs.size(); i < count; ++i)
        if (detail::Run& run = *runs[i]; run.owner == &owner && (run.endsWhenInactive || !onlyThoseThatEndWhenInactive))
            run.Stop();
}

void routines::ResumeDue()
{
    // NOLINTNEXTLINE(modernize-loop-convert): a new routine would leave an iterator dangling.
    for (std::size_t i = 0, count = runs.size(); i < count; ++i)
        if (detail::Run& run = *runs[i]; !run.stopped && run.suspendedInFrame < Clock::Frame() && run.wait->IsOver())
            run.Resume();
    std::erase_if(runs, [](const auto& run) { return run->stopped; });
}

} // namespace zarnok
