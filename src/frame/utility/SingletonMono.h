#pragma once

#include "platform/Log.h"
#include "platform/scene/World.h"

namespace zarnok {

/// Base of a singleton that comes into being when first asked for. `T` names itself in `T::kName`.
/// It takes no lock, because objects are made on the main thread only.
template <class T>
class SingletonMono : public Component {
public:
    /// Null once an instance has been destroyed, so that tearing down cannot create another.
    static T* Instance()
    {
        if (_applicationIsQuitting) {
            Warn(
                "[Singleton] Instance '{}' already destroyed on application quit. Won't create again - returning null.",
                T::kName);
            return nullptr;
        }
        if (!_instance)
            _instance = FindOrCreate();
        return static_cast<T*>(_instance.get());
    }

protected:
    void Awake() override { object().KeepAcrossScenes(); }
    void OnDestroy() override { _applicationIsQuitting = true; }

private:
    static T* FindOrCreate()
    {
        const std::vector<T*> existing = World::FindAll<T>();
        if (existing.empty())
            return &World::CreateRoot(fmt::format("[Singleton] {}", T::kName)).template Add<T>();
        if (existing.size() > 1)
            Warn("[Singleton] Something went really wrong  - there should never be more than 1 singleton! "
                 "Reopening the scene might fix it.");
        return existing.front();
    }

    static inline Ref<Component> _instance;
    static inline bool _applicationIsQuitting = false;
};

} // namespace zarnok
