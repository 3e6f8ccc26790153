#pragma once

#include <thread>

namespace zarnok::standin {

/// Calls a listener on another thread, as a real SDK does. It waits for the call, so that none outlives the app and a
/// result always arrives in the next frame.
template <class Listener, class... Args>
void CallFromAnotherThread(const Listener& listener, Args... args)
{
    if (listener)
        std::thread(listener, std::move(args)...).join();
}

} // namespace zarnok::standin
