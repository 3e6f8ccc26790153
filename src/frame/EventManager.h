#pragma once

#include "frame/CorvaneMonoSingleton.h"

#include <map>

namespace zarnok {

/// A bus of named events without arguments. Until it exists, every call does nothing.
class EventManager final : public CorvaneMonoSingleton<EventManager> {
public:
    /// The listener ends with its owner.
    static void StartListening(std::string_view eventName, const Tracked* owner, std::function<void()> listener);
    static void StopListening(std::string_view eventName, const Tracked* owner);
    static void TriggerEvent(std::string_view eventName);

private:
    static Event<>* Find(std::string_view eventName);

    std::map<std::string, Event<>, std::less<>> _events;
};

} // namespace zarnok
