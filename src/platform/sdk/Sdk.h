#pragma once

#include "platform/Log.h"
#include "platform/scene/MainThread.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"

#include <cstdlib>
#include <memory>
#include <typeinfo>

/// The outside SDKs. Each is an interface; what stands behind it is chosen once, before the first scene.
/// They are called on the main thread and may call back on any.
namespace zarnok::sdk {

namespace detail {
template <class Interface>
inline std::unique_ptr<Interface> installed;
}

template <class Interface>
void Install(std::unique_ptr<Interface> implementation)
{
    detail::installed<Interface> = std::move(implementation);
}

template <class Interface>
Interface& Get()
{
    if (!detail::installed<Interface>) {
        Warn("no SDK is installed for {}", typeid(Interface).name());
        std::abort();
    }
    return *detail::installed<Interface>;
}

/// A listener for an SDK: it may be called on any thread, and calls `method` on the main thread if `target` still
/// lives.
template <class T, class Method>
auto OnMainThread(T* target, Method method)
{
    return
        [call = Bind(target, method)](auto... args) { mainthread::Post([call, args...]() mutable { call(args...); }); };
}

/// The same for a routine that awaits the SDK's answer.
template <class T>
auto OnMainThread(Completion<T> completion)
{
    return [completion](T value) { mainthread::Post([completion, value] { completion(value); }); };
}

} // namespace zarnok::sdk
