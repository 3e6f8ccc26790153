#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace zarnok {

/// Callbacks by event number.
class MyEventEmitter {
public:
    /// Shared, because a function alone cannot be recognised again when it is unregistered.
    using Callback = std::shared_ptr<std::function<void(const std::any&)>>;

    /// A callback that is registered twice is called twice.
    void Register(int eventID, Callback callback);
    void Unregister(int eventID) { mEventData.erase(eventID); }
    /// Removes its first registration.
    void Unregister(int eventID, const Callback& callback);
    void UnregisterAll() { mEventData.clear(); }
    /// Calls those that were registered when it began and still are at their turn.
    void Emit(int eventID, const std::any& param);

private:
    std::map<int, std::vector<std::shared_ptr<Callback>>> mEventData;
};

} // namespace zarnok
