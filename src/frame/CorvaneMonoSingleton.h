#pragma once

#include "platform/scene/Component.h"

namespace zarnok {

/// Base of the managers. The first to wake becomes the instance and, on a root object, outlives its scene; a later one
/// destroys its object. Registration takes no lock, because components wake on the main thread only.
template <class T>
class CorvaneMonoSingleton : public Component {
public:
    /// Null until the manager exists: nothing creates one on demand.
    static T* instance() { return static_cast<T*>(_instance.get()); }

protected:
    /// An override calls this first.
    void Awake() override
    {
        if (_instance) {
            object().Destroy();
            return;
        }
        _instance = this;
        if (!object().Parent())
            object().KeepAcrossScenes();
    }

private:
    static inline Ref<Component> _instance;
};

} // namespace zarnok
