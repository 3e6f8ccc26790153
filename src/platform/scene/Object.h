#pragma once

#include "platform/scene/Geometry.h"
#include "platform/scene/Ref.h"

#include <string>
#include <string_view>
#include <vector>

namespace zarnok {

class Component;

/// A node of a scene. It owns its components and its children; later children draw in front of earlier ones.
class Object final : public Tracked {
public:
    explicit Object(std::string name);
    ~Object() override;

    std::string name;
    std::string tag;
    Transform transform;

    bool IsActive() const { return _active; }
    /// Active, and so is everything above it.
    bool IsActiveInHierarchy() const { return _active && (!_parent || _parent->IsActiveInHierarchy()); }
    void SetActive(bool active);

    /// Destroys the object and all below it at the end of the frame.
    void Destroy();
    bool IsBeingDestroyed() const { return _doomed || (_parent && _parent->IsBeingDestroyed()); }
    /// Lets a root object survive scene loads.
    void KeepAcrossScenes() { _kept = true; }

    Object* Parent() const { return _parent; }
    const std::vector<std::unique_ptr<Object>>& Children() const { return _children; }
    Object& AddChild(std::string childName);
    /// Moves this to the end of `parent`'s children, or with null to the scene's roots. The transform stays as it is.
    void SetParent(Object* parent);
    bool IsWithin(const Object& ancestor) const
    {
        return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
    }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    Object* FindChild(std::string_view childName) const;

    /// Calls `visit` for this object and all below it, depth first. It must not add, move or remove objects.
    template <class Visit>
    void ForEach(Visit&& visit, bool includeInactive = false)
    {
        if (!_active && !includeInactive)
            return;
        visit(*this);
        for (const auto& child : _children)
            child->ForEach(visit, includeInactive);
    }

    /// On an active object outside an `Assembly`, the component wakes before this returns.
    template <class T, class... Args>
    T& Add(Args&&... args)
    {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component));
        return added;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    template <class T>
    T* Get() const
    {
        for (const auto& component : _components)
            if (auto* found = dynamic_cast<T*>(component.get()))
                return found;
        return nullptr;
    }

    /// The first `T` on this object or above it.
    template <class T>
    T* GetInParents() const
    {
        T* found = Get<T>();
        return found || !_parent ? found : _parent->GetInParents<T>();
    }

    /// The first `T` on this object or below it, depth first.
    template <class T>
    T* GetInChildren(bool includeInactive = false)
    {
        T* found = nullptr;
        ForEach([&](Object& object) { found = found ? found : object.Get<T>(); }, includeInactive);
        return found;
    }

    template <class T>
    std::vector<T*> GetAllInChildren(bool includeInactive = false)
    {
        std::vector<T*> all;
        ForEach(
            [&](Object& object) {
                if (T* found = object.Get<T>())
                    all.push_back(found);
            },
            includeInactive);
        return all;
    }

    /// In the object's own units.
    Vec2 Size() const;
    /// Screen pixels for each of the object's own units.
    Vec2 ScreenScale() const;
    Rect ScreenRect() const;
    /// Where the pivot is on the screen.
    Vec2 ScreenPosition() const;
    void SetScreenPosition(Vec2 point);
    /// A screen point in the object's own units, measured from its pivot.
    Vec2 ScreenToLocal(Vec2 point) const { return (point - ScreenPosition()) / ScreenScale(); }

    /// An object's size and where it lands on the screen.
    struct Placement {
        Vec2 size;
        Vec2 scale{1, 1};
        Vec2 origin;

        Rect OnScreen() const { return {origin, size * scale}; }
    };
    /// One step of what `ScreenRect` works out, for walks down a tree.
    Placement PlaceIn(const Placement& parent) const;
    Placement Place() const { return PlaceIn(_parent ? _parent->Place() : Placement{}); }

private:
    friend class World;
    friend class Assembly;

    void Attach(std::unique_ptr<Component> component);
    std::vector<std::unique_ptr<Object>>& Siblings() const;
    std::unique_ptr<Object> Detach();
    void Refresh();
    void TearDown();

    Object* _parent = nullptr;
    std::vector<std::unique_ptr<Component>> _components;
    std::vector<std::unique_ptr<Object>> _children;
    bool _active = true;
    bool _doomed = false;
    bool _kept = false;
};

/// While one exists, new components do not wake, so that a tree can be built and wired first. Scenes and templates are
/// built inside one.
class Assembly {
public:
    Assembly();
    ~Assembly();
    Assembly(const Assembly&) = delete;
    Assembly& operator=(const Assembly&) = delete;
};

} // namespace zarnok
