#pragma once

#include "platform/scene/Ref.h"

#include <vector>

namespace zarnok {

/// Listeners called in the order they were added. Each ends with its owner, so none needs to unsubscribe.
/// A listener may add and remove listeners; those it adds first hear the next call.
template <class... Args>
class Event {
public:
    /// A listener without an owner stays until `Clear`.
    void Add(const Tracked* owner, std::function<void(Args...)> callback)
    {
        Prune();
        _listeners.push_back(std::make_shared<Listener>(Listener{owner, owner != nullptr, std::move(callback)}));
    }

    template <class T, class Method>
        requires std::is_member_function_pointer_v<Method>
    void Add(T* owner, Method method)
    {
        Add(owner, std::bind_front(method, owner));
    }

    /// Removes every listener of `owner`.
    void Remove(const Tracked* owner)
    {
        for (const auto& listener : _listeners)
            listener->removed |= listener->owner == owner;
    }

    void Clear()
    {
        for (const auto& listener : _listeners)
            listener->removed = true;
    }

    bool HasListeners() const
    {
        for (const auto& listener : _listeners)
            if (listener->IsLive())
                return true;
        return false;
    }

    void operator()(Args... args)
    {
        ++_depth;
        for (std::size_t i = 0, count = _listeners.size(); i < count; ++i)
            if (const auto listener = _listeners[i]; listener->IsLive())
                listener->callback(args...);
        --_depth;
    }

private:
    struct Listener {
        Ref<const Tracked> owner;
        bool owned;
        std::function<void(Args...)> callback;
        bool removed = false;

        bool IsLive() const { return !removed && (!owned || owner); }
    };

    void Prune()
    {
        if (_depth == 0)
            std::erase_if(_listeners, [](const auto& listener) { return !listener->IsLive(); });
    }

    std::vector<std::shared_ptr<Listener>> _listeners;
    int _depth = 0;
};

} // namespace zarnok
