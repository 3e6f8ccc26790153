#pragma once

#include <concepts>
#include <functional>
#include <memory>

namespace zarnok {

/// Base of whatever a `Ref` can point to.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked() { *_alive = false; }

    /// Wraps a callback so that it does nothing once this is gone. Call the result on the main thread.
    template <class F>
    auto Guard(F callback) const
    {
        return [alive = _alive, callback = std::move(callback)]<class... Args>(Args&&... args) mutable
            requires std::invocable<F&, Args...>
        {
            if (*alive)
                callback(std::forward<Args>(args)...);
        };
    }

private:
    template <class T>
    friend class Ref;

    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

[[noreturn]] void AbortOnEmptyRef();

/// A pointer that does not own its target and reads as null once the target is gone. For the main thread.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : _target(target), _alive(target ? static_cast<const Tracked*>(target)->_alive : nullptr) {}
    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(const Ref<U>& other) : Ref(other.get())
    {
    }

    T* get() const { return _alive && *_alive ? _target : nullptr; }
    operator T*() const { return get(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const
    {
        T* target = get();
        if (!target)
            AbortOnEmptyRef();
        return target;
    }

private:
    T* _target = nullptr;
    std::shared_ptr<bool> _alive;
};

/// A callback that calls `method`, with `bound` in front of its own arguments, for as long as `target` lives.
template <class T, class Method, class... Bound>
auto Bind(T* target, Method method, Bound... bound)
{
    return target->Guard(std::bind_front(method, target, std::move(bound)...));
}

} // namespace zarnok
