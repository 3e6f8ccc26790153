#pragma once

#include "platform/emulator/EmulatorLibrary.h"
#include "platform/scene/Component.h"

namespace zarnok {

/// Carries the emulator library's callbacks from any thread to the main thread, where they run once a frame in the
/// order raised. What is queued when the component is created or destroyed is dropped.
class DelegateHandler final : public Component {
public:
    using InputStringDelegate = ombrix::TextCallback;
    using InputManagedStringDelegate = ombrix::Dispatcher;
    using Registration = void (*)(InputStringDelegate target, InputManagedStringDelegate dispatcher);

    static DelegateHandler* Instance() { return _instance; }

    /// Hands `target` and the dispatcher to the library. Plain functions need nobody to keep them alive.
    static void AddCallBack(Registration registration, InputStringDelegate target);
    /// The dispatcher. It only queues the call, but waits while the main thread runs the queue.
    static void InputStringDelegateInManagedCode(InputStringDelegate target, const char* text);

private:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    static inline Ref<DelegateHandler> _instance;
};

} // namespace zarnok
