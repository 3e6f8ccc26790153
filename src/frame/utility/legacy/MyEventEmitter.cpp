#include "frame/utility/legacy/MyEventEmitter.h"

#include <algorithm>

namespace zarnok {

void MyEventEmitter::Register(int eventID, Callback callback)
{
    if (callback)
        mEventData[eventID].push_back(std::make_shared<Callback>(std::move(callback)));
}

void MyEventEmitter::Unregister(int eventID, const Callback& callback)
{
    const auto event = mEventData.find(eventID);
    if (event == mEventData.end())
        return;
    auto& registrations = event->second;
    const auto first = std::ranges::find_if(registrations, [&](const auto& entry) { return *entry == callback; });
    if (first != registrations.end())
        registrations.erase(first);
}

void MyEventEmitter::Emit(int eventID, const std::any& param)
{
    const auto event = mEventData.find(eventID);
    if (event == mEventData.end())
        return;
    const std::vector<std::weak_ptr<Callback>> due(event->second.begin(), event->second.end());
    for (const auto& registration : due)
        if (const auto callback = registration.lock())
            (**callback)(param);
}

} // namespace zarnok
