/*
 * Drives the frame over the static lists of roots, awake components and doomed things. Within a
 * frame, posted work comes first, then Update, routines and LateUpdate, with new components
 * started before each of the two component passes. Destruction and scene loads are only requested
 * along the way and carried out at the end, when no pass over the components is under way.
 */
#include "platform/scene/World.h"

#include "platform/Log.h"
#include "platform/scene/MainThread.h"

namespace zarnok {

void HeldScene::AllowActivation()
{
    // Emptying the name makes a second call do nothing.
    if (!_name.empty())
        World::LoadScene(std::exchange(_name, {}));
}

void World::RegisterScene(std::string name, std::function<void()> build)
{
    _scenes[std::move(name)] = std::move(build);
}

void World::LoadScene(std::string name)
{
    // SwitchScene looks the name up with `at`, which throws on an unknown one. Of several loads
    // requested in a frame, the last known name wins.
    if (HasScene(name))
        _nextScene = std::move(name);
    else
        Warn("there is no scene named \"{}\"", name);
}

Object& World::CreateRoot(std::string name)
{
    return *_roots.emplace_back(std::make_unique<Object>(std::move(name)));
}

std::vector<Object*> World::SceneRoots()
{
    std::vector<Object*> roots;
    // Only a root's own flag counts; a kept object further down goes with its root.
    for (const auto& root : _roots)
        if (!root->_kept)
            roots.push_back(root.get());
    return roots;
}

template <class Call>
void World::ForEachAwake(Call call)
{
    // NOLINTNEXTLINE(modernize-loop-convert): a callback may wake further components.
    for (std::size_t i = 0; i < _awake.size(); ++i)
        if (Component* component = _awake[i]; component && !component->object().IsBeingDestroyed())
            call(*component);
}

void World::RunFrame(float seconds)
{
    Clock::Advance(seconds);
    Update();
}

void World::Update()
{
    mainthread::RunPosted();
    StartNewComponents();
    ForEachAwake([](Component& component) {
        // A component woken during this pass is visited too but has not started. It starts after
        // the routines, gets its LateUpdate in this frame and its first Update in the next.
        if (component._running && component._started)
            component.Update();
    });
    routines::ResumeDue();
    StartNewComponents();
    ForEachAwake([](Component& component) {
        if (component._running && component._started)
            component.LateUpdate();
    });
    DestroyDoomed();
    if (!_nextScene.empty())
        SwitchScene();
}

void World::NotifyPause(bool paused)
{
    ForEachAwake([&](Component& component) {
        if (component.object().IsActiveInHierarchy())
            component.OnApplicationPause(paused);
    });
}

void World::NotifyFocus(bool focused)
{
    ForEachAwake([&](Component& component) {
        if (component.object().IsActiveInHierarchy())
            component.OnApplicationFocus(focused);
    });
}

void World::Shutdown()
{
    // The scene goes first, and then the newest of the kept objects, so that each finds those it relies on.
    for (Object* root : SceneRoots())
        root->Destroy();
    DestroyDoomed();
    while (!_roots.empty()) {
        _roots.back()->Destroy();
        DestroyDoomed();
    }
    // Cleared last, so that a load requested during the teardown is dropped.
    _activeScene.clear();
    _nextScene.clear();
}

void World::StartNewComponents()
{
    ForEachAwake([](Component& component) {
        // The flag is set before the call, so a nested pass would not start the component twice.
        if (component._running && !std::exchange(component._started, true))
            component.Start();
    });
}

void World::DestroyDoomed()
{
    // Callbacks and destructors may doom more, which lands in the emptied lists and is handled in
    // another round.
    while (!_doomedObjects.empty() || !_doomedComponents.empty()) {
        const auto objects = std::exchange(_doomedObjects, {});
        const auto components = std::exchange(_doomedComponents, {});

        // All hear of their end before any is freed, so that their references to one another still hold.
        for (Component* component : components)
            if (component)
                component->TearDown();
        for (Object* object : objects)
            if (object)
                object->TearDown();

        // Components go before objects, because reaching a component's list needs its object
        // alive.
        for (Component* component : components)
            if (component)
                std::erase_if(component->object()._components, [&](const auto& own) { return own.get() == component; });
        for (Object* object : objects)
            if (object)
                object->Detach();
        std::erase_if(_awake, [](const Ref<Component>& component) { return !component; });
    }
}

void World::SwitchScene()
{
    for (Object* root : SceneRoots())
        root->Destroy();
    DestroyDoomed();

    // A load requested by the old scene's teardown still changes the target here. One requested
    // from now on waits for the end of the next frame.
    _activeScene = std::exchange(_nextScene, {});
    {
        // The inner scope ends the assembly, which wakes the components before `sceneLoaded` is
        // raised.
        const Assembly assembly;
        _scenes.at(_activeScene)();
    }
    sceneLoaded();
    DestroyDoomed();
    StartNewComponents();
}

} // namespace zarnok
