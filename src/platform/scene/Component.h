#pragma once

#include "platform/scene/Event.h"
#include "platform/scene/Object.h"
#include "platform/scene/Routine.h"

namespace zarnok {

/// A behaviour attached to an `Object`. Its callbacks come in this order:
///
/// - `Awake`, once, when its object first is active; then `OnEnable`, each time it becomes active and enabled. In a
///   tree that is being assembled both wait until the whole tree stands, and go parents first.
/// - `Start`, once, before its first `Update`.
/// - Each frame, in the order in which components awoke: every `Update`, the routines, every `LateUpdate`.
/// - `OnDisable`, each time it stops being active and enabled; `OnDestroy`, once, if it ever awoke.
class Component : public Tracked {
public:
    /// Not yet known in the constructor.
    Object& object() const { return *_object; }

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const { return _running; }
    /// Shows or hides the whole object.
    void SetActive(bool active) const { _object->SetActive(active); }
    /// Removes this component at the end of the frame; the object stays.
    void Destroy();

    /// Runs `routine` up to its first wait. It ends when the object is deactivated or destroyed, and does not start on
    /// an inactive one.
    RoutineHandle StartRoutine(Routine routine);
    /// Like `StartRoutine`, but goes on while the object is inactive (a dialog hidden by another).
    RoutineHandle StartLastingRoutine(Routine routine);
    /// Calls `action` later, also if the object is inactive by then, unless this component is gone.
    RoutineHandle CallAfter(float seconds, std::function<void()> action);
    void StopAllRoutines();

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    /// The app went to the background (true) or came back. No frame runs in between.
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}

private:
    friend class Object;
    friend class World;

    void Refresh();
    void TearDown();

    Object* _object = nullptr;
    bool _enabled = true;
    bool _awake = false;
    bool _running = false;
    bool _started = false;
    bool _tornDown = false;
};

} // namespace zarnok
