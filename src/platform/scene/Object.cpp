/*
 * Keeps the object tree, in which the sibling list holding an object owns it, and works out screen
 * placement on demand from the chain of parents. Changes of activity, parent or components end in
 * a refresh that walks down to the components. While an Assembly exists, that walk is put off and
 * only the object is noted. Moving an object always goes through Detach, and destruction is merely
 * queued here for World to carry out.
 */
#include "platform/scene/Object.h"

#include "platform/scene/Component.h"
#include "platform/scene/World.h"

namespace zarnok {
namespace {

// Assemblies nest; the end of the outermost one does the refreshing.
int assemblyDepth = 0;
std::vector<Ref<Object>> assembled;

} // namespace

Assembly::Assembly()
{
    ++assemblyDepth;
}

Assembly::~Assembly()
{
    if (--assemblyDepth > 0)
        return;
    // The list is emptied first, so a callback that opens another Assembly fills a new list and
    // not the one being walked.
    for (const Ref<Object>& object : std::exchange(assembled, {}))
        if (object)
            object->Refresh();
}

Object::Object(std::string name) : name(std::move(name)) {}

Object::~Object() = default;

void Object::SetActive(bool active)
{
    if (std::exchange(_active, active) != active)
        Refresh();
}

void Object::Destroy()
{
    if (!std::exchange(_doomed, true))
        World::_doomedObjects.emplace_back(this);
}

Object& Object::AddChild(std::string childName)
{
    Object& child = *_children.emplace_back(std::make_unique<Object>(std::move(childName)));
    child._parent = this;
    return child;
}

void Object::SetParent(Object* parent)
{
    // Detach finds the old list through `_parent`, so it must run before that changes.
    auto self = Detach();
    _parent = parent;
    Siblings().push_back(std::move(self));
    Refresh();
}

int Object::SiblingIndex() const
{
    const auto& siblings = Siblings();
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) - siblings.begin());
}

void Object::SetSiblingIndex(int index)
{
    auto self = Detach();
    auto& siblings = Siblings();
    // The index counts the siblings without this object: in A B C, moving A to 1 gives B A C.
    // Values out of range go to the nearer end.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), std::move(self));
}

void Object::SetAsLastSibling()
{
    SetSiblingIndex(static_cast<int>(Siblings().size()));
}

Object* Object::FindChild(std::string_view childName) const
{
    for (const auto& child : _children)
        if (child->name == childName)
            return child.get();
    return nullptr;
}

Object::Placement Object::PlaceIn(const Placement& parent) const
{
    // On one axis, with parent size 100, scale 2 and origin 0, anchors 0 and 1, pivot 0.5,
    // position 10, sizeDelta -20 and own scale 1: the span is 100, the pivot lies at 60, the size
    // is 80 and the origin is 60 * 2 - 80 * 0.5 * 2 = 40.
    const Vec2 span = (transform.anchorMax - transform.anchorMin) * parent.size;
    const Vec2 pivot = transform.anchorMin * parent.size + span * transform.pivot + transform.position;
    const Vec2 size = span + transform.sizeDelta;
    const Vec2 scale = parent.scale * transform.scale;
    return {size, scale, parent.origin + pivot * parent.scale - size * transform.pivot * scale};
}

Vec2 Object::Size() const
{
    return Place().size;
}

Vec2 Object::ScreenScale() const
{
    return Place().scale;
}

Rect Object::ScreenRect() const
{
    return Place().OnScreen();
}

Vec2 Object::ScreenPosition() const
{
    const Rect rect = ScreenRect();
    return rect.min + rect.size * transform.pivot;
}

void Object::SetScreenPosition(Vec2 point)
{
    const Vec2 scale = _parent ? _parent->ScreenScale() : Vec2{1, 1};
    // The position is in the parent's units, so 30 pixels at scale 2 add 15. At scale 0 no
    // position would reach the point, and the division has no use.
    if (scale.x != 0 && scale.y != 0)
        transform.position = transform.position + (point - ScreenPosition()) / scale;
}

void Object::Attach(std::unique_ptr<Component> component)
{
    component->_object = this;
    Component& added = *_components.emplace_back(std::move(component));
    if (assemblyDepth > 0)
        Refresh();
    else
        added.Refresh();
}

std::vector<std::unique_ptr<Object>>& Object::Siblings() const
{
    return _parent ? _parent->_children : World::_roots;
}

// Hands ownership to the caller; dropping the result frees the object and all below it. `_parent`
// stays as it was.
std::unique_ptr<Object> Object::Detach()
{
    auto& siblings = Siblings();
    const auto place = siblings.begin() + SiblingIndex();
    auto self = std::move(*place);
    siblings.erase(place);
    return self;
}

// The callbacks may add components and move children about, hence the indexes.
// NOLINTBEGIN(modernize-loop-convert)
void Object::Refresh()
{
    if (assemblyDepth > 0) {
        // A refresh covers the whole subtree, so an object below the last one noted needs no entry
        // of its own.
        if (assembled.empty() || !assembled.back() || !IsWithin(*assembled.back()))
            assembled.emplace_back(this);
        return;
    }
    for (std::size_t i = 0; i < _components.size(); ++i)
        _components[i]->Refresh();
    for (std::size_t i = 0; i < _children.size(); ++i) {
        const Object* child = _children[i].get();
        _children[i]->Refresh();
        // A callback has moved the children if the slot now holds another or none. Starting over
        // reaches those that slid into slots already passed, at the price of refreshing some
        // components again.
        if (i >= _children.size() || _children[i].get() != child)
            return Refresh();
    }
}

void Object::TearDown()
{
    // Set before the callbacks run, so that a Destroy from one of them does not queue this object
    // again. Nothing is freed here.
    _doomed = true;
    for (std::size_t i = 0; i < _components.size(); ++i)
        _components[i]->TearDown();
    for (std::size_t i = 0; i < _children.size(); ++i) {
        const Object* child = _children[i].get();
        _children[i]->TearDown();
        if (i >= _children.size() || _children[i].get() != child)
            return TearDown();
    }
}
// NOLINTEND(modernize-loop-convert)

} // namespace zarnok
