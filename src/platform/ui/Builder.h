#pragma once

#include "platform/ui/Canvas.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Selectable.h"

namespace zarnok::ui {

/// Anchor points, for `Builder::Pin`.
inline constexpr Vec2 kTopLeft{0, 1};
inline constexpr Vec2 kTop{0.5f, 1};
inline constexpr Vec2 kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5f};
inline constexpr Vec2 kCenter{0.5f, 0.5f};
inline constexpr Vec2 kRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0};
inline constexpr Vec2 kBottom{0.5f, 0};
inline constexpr Vec2 kBottomRight{1, 0};

/// A cursor on one object of a layout that is being built. Most calls return it again, so they chain:
/// `ui.Child("Buttons").Pin(kBottom).Size(600, 80).Row(16)`.
class Builder {
public:
    Builder(Object& object) : _object(&object) {}
    Builder(const Component& component) : _object(&component.object()) {}

    /// A new root object of the scene, with a canvas that covers the screen.
    static Builder RootCanvas(std::string name, int sortingOrder = 0);

    Object& object() const { return *_object; }
    operator Ref<Object>() const { return _object; }

    Builder Child(std::string name) const { return _object->AddChild(std::move(name)); }

    template <class T, class... Args>
    T& Add(Args&&... args) const
    {
        return _object->Add<T>(std::forward<Args>(args)...);
    }

    // Outside a row or column, an object is placed by these:
    Builder Stretch(Insets insets = {}) const;
    Builder Pin(Vec2 anchor, Vec2 offset = {}) const;
    /// Fills this part of the parent, given in fractions from the bottom left.
    Builder Anchors(Vec2 min, Vec2 max, Insets insets = {}) const;
    Builder FitHeight() const;
    Builder FitContent() const;

    // Anywhere:
    Builder Size(float width, float height) const { return Width(width).Height(height); }
    Builder Width(float width) const;
    Builder Height(float height) const;
    Builder Hidden() const;

    // Inside a row or column:
    Builder Grow(float share = 1) const;
    /// Takes the object out of the line, to be placed by its anchors.
    Builder Floating() const;

    // What the object does with its children:
    Builder Row(float spacing = 0, Insets padding = {}) const;
    Builder Column(float spacing = 0, Insets padding = {}) const;
    /// After `Row` or `Column`.
    Builder Aligned(Align along, Align across = Align::Stretch) const;
    Builder Grid(int columns, Vec2 cellSize, Vec2 spacing = {}) const;

private:
    template <class T, class... Args>
    T& GetOrAdd(Args... args) const
    {
        T* found = _object->Get<T>();
        return found ? *found : Add<T>(args...);
    }
    Builder LineUp(LayoutGroup::Direction direction, float spacing, Insets padding) const;

    Object* _object;
};

} // namespace zarnok::ui
