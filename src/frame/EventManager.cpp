/*
 * Keeps argument-less events by name in the instance's map, which the static calls reach through
 * `Find` or, when listening, directly.
 */
#include "frame/EventManager.h"

namespace zarnok {

void EventManager::StartListening(std::string_view eventName, const Tracked* owner, std::function<void()> listener)
{
    // Listening creates the event on first use; `Find` adds nothing, so triggering an unknown name
    // leaves the map as it was.
    if (instance())
        instance()->_events[std::string(eventName)].Add(owner, std::move(listener));
}

void EventManager::StopListening(std::string_view eventName, const Tracked* owner)
{
    if (Event<>* event = Find(eventName))
        event->Remove(owner);
}

void EventManager::TriggerEvent(std::string_view eventName)
{
    if (Event<>* event = Find(eventName))
        (*event)();
}

Event<>* EventManager::Find(std::string_view eventName)
{
    if (!instance())
        return nullptr;
    const auto found = instance()->_events.find(eventName);
    return found == instance()->_events.end() ? nullptr : &found->second;
}

} // namespace zarnok
