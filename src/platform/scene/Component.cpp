#include "platform/scene/Component.h"

#include "platform/Log.h"
#include "platform/scene/World.h"

#include <cstdlib>

namespace zarnok {
namespace {

Routine CallAfterIE(float seconds, std::function<void()> action)
{
    co_await Seconds(seconds);
    if (action)
        action();
}

} // namespace

void AbortOnEmptyRef()
{
    Warn("an empty reference was used");
    std::abort();
}

void Component::SetEnabled(bool enabled)
{
    _enabled = enabled;
    if (_awake)
        Refresh();
}

void Component::Destroy()
{
    World::_doomedComponents.emplace_back(this);
}

RoutineHandle Component::StartRoutine(Routine routine)
{
    if (_tornDown || !_object->IsActiveInHierarchy())
        return {};
    return routines::Start(*this, std::move(routine), true);
}

RoutineHandle Component::StartLastingRoutine(Routine routine)
{
    return _tornDown ? RoutineHandle() : routines::Start(*this, std::move(routine), false);
}

RoutineHandle Component::CallAfter(float seconds, std::function<void()> action)
{
    return StartLastingRoutine(CallAfterIE(seconds, std::move(action)));
}

void Component::StopAllRoutines()
{
    routines::Stop(*this, false);
}

void Component::Refresh()
{
    if (!_awake && !_tornDown && _object->IsActiveInHierarchy()) {
        _awake = true;
        World::_awake.emplace_back(this);
        Awake();
    }
    if (!_awake)
        return;

    const bool active = !_tornDown && _object->IsActiveInHierarchy();
    if (const bool running = active && _enabled; running != _running) {
        _running = running;
        running ? OnEnable() : OnDisable();
    }
    if (!_object->IsActiveInHierarchy())
        routines::Stop(*this, true);
}

void Component::TearDown()
{
    if (std::exchange(_tornDown, true))
        return;
    Refresh();
    if (_awake)
        OnDestroy();
    StopAllRoutines();
}

} // namespace zarnok
