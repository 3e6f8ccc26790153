#pragma once

#include "platform/scene/Component.h"

#include <map>

namespace zarnok {

/// A scene that is ready to take over but waits for the word.
class HeldScene {
public:
    HeldScene() = default;
    explicit HeldScene(std::string name) : _name(std::move(name)) {}

    /// The scene replaces the active one at the end of this frame.
    void AllowActivation();

private:
    std::string _name;
};

/// All objects: those of the active scene and those kept across scenes.
class World {
public:
    /// `build` creates the scene's root objects.
    static void RegisterScene(std::string name, std::function<void()> build);
    static bool HasScene(const std::string& name) { return _scenes.contains(name); }
    /// Replaces the active scene at the end of this frame.
    static void LoadScene(std::string name);
    static HeldScene LoadSceneHeldBack(std::string name) { return HeldScene(std::move(name)); }
    static const std::string& ActiveScene() { return _activeScene; }
    /// Raised when the new scene's components are awake and before they start.
    static inline Event<> sceneLoaded;

    static Object& CreateRoot(std::string name);
    static const std::vector<std::unique_ptr<Object>>& Roots() { return _roots; }
    /// The roots that end with the active scene.
    static std::vector<Object*> SceneRoots();

    /// The first `T` on an active object.
    template <class T>
    static T* Find()
    {
        for (const auto& root : _roots)
            if (T* found = root->GetInChildren<T>())
                return found;
        return nullptr;
    }

    template <class T>
    static std::vector<T*> FindAll(bool includeInactive = false)
    {
        std::vector<T*> all;
        for (const auto& root : _roots)
            for (T* found : root->GetAllInChildren<T>(includeInactive))
                all.push_back(found);
        return all;
    }

    /// One frame of `seconds`, with neither input nor drawing.
    static void RunFrame(float seconds);
    /// What follows the clock's step in a frame: posted work, callbacks, routines, destruction, a scene load.
    static void Update();
    static void NotifyPause(bool paused);
    static void NotifyFocus(bool focused);
    /// Destroys everything.
    static void Shutdown();

private:
    friend class Component;
    friend class Object;

    template <class Call>
    static void ForEachAwake(Call call);
    static void StartNewComponents();
    static void DestroyDoomed();
    static void SwitchScene();

    static inline std::map<std::string, std::function<void()>> _scenes;
    static inline std::string _activeScene;
    static inline std::string _nextScene;
    static inline std::vector<std::unique_ptr<Object>> _roots;
    static inline std::vector<Ref<Component>> _awake;
    static inline std::vector<Ref<Object>> _doomedObjects;
    static inline std::vector<Ref<Component>> _doomedComponents;
};

} // namespace zarnok
