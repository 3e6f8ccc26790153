#include "platform/graphics/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ScrollView.h"

#include <SDL.h>

namespace zarnok::ui {
namespace {

constexpr double kRepeatDelay = 0.45;
constexpr double kRepeatInterval = 0.12;

Ref<Object> selected;
std::optional<MoveDirection> held;
double nextRepeat = 0;
/// The direction held came from a key that a text field saw, not from a gamepad.
bool heldByTyping = false;
std::int64_t lastTypingFrame = -1;

InputField* EditedField()
{
    auto* field = selected ? selected->Get<InputField>() : nullptr;
    return field && field->IsEditing() ? field : nullptr;
}

/// The elements in front of the last one that takes every touch on the screen, such as a dialog's dim layer.
std::span<const Shown> Uncovered()
{
    const auto items = ShownElements();
    const Rect whole{{1, 1}, screen::Size() - Vec2{2, 2}};
    const auto cover = std::find_if(items.rbegin(), items.rend(), [&](const Shown& item) {
        const Rect area = item.view.Area().Intersect(item.view.clip);
        return item.element->raycastTarget && item.view.blocksRaycasts && area.Contains(whole.min) &&
               area.Contains(whole.Max());
    });
    return cover == items.rend() ? items : items.last(cover - items.rbegin() + 1);
}

Selectable* UsableSelection()
{
    for (const Shown& item : Uncovered())
        if (auto* widget = dynamic_cast<Selectable*>(item.element); widget && &widget->object() == selected)
            return widget;
    return nullptr;
}

/// The field that the keys type into: the one being edited, or one that has the focus, which the first letter starts.
InputField* TypingTarget()
{
    if (InputField* edited = EditedField())
        return edited;
    auto* field = dynamic_cast<InputField*>(UsableSelection());
    return field && field->IsInteractable() ? field : nullptr;
}

/// How far the move from one widget to another is, or nothing if the other does not lie that way.
std::optional<float> Distance(const Rect& from, const Rect& to, MoveDirection direction)
{
    const bool vertical = direction == MoveDirection::Up || direction == MoveDirection::Down;
    const auto along = vertical ? &Vec2::y : &Vec2::x;
    const auto across = vertical ? &Vec2::x : &Vec2::y;
    const float sign = direction == MoveDirection::Up || direction == MoveDirection::Right ? 1 : -1;

    const Vec2 offset = to.Center() - from.Center();
    const Vec2 reach = (to.size + from.size) / 2;
    if (offset.*along * sign < std::max(from.size.*along, to.size.*along) / 2)
        return std::nullopt;
    const float gap = std::max(0.0f, offset.*along * sign - reach.*along);
    const float sideways = std::max(0.0f, std::abs(offset.*across) - reach.*across);
    return gap + 3 * sideways + 0.1f * std::abs(offset.*across);
}

Selectable* Nearest(const Selectable& from, MoveDirection direction)
{
    const Rect origin = from.object().ScreenRect();
    const auto* ownList = from.object().GetInParents<ScrollView>();
    Selectable* best = nullptr;
    std::pair<bool, float> bestRank;
    for (const Shown& item : Uncovered()) {
        auto* widget = dynamic_cast<Selectable*>(item.element);
        if (!widget || widget == &from || !widget->IsInteractable() ||
            widget->navigation.mode == Navigation::Mode::None)
            continue;
        // A list is walked to its end before the focus leaves it, and is entered only where it shows.
        const bool isElsewhere = widget->object().GetInParents<ScrollView>() != ownList;
        const bool leavesList = ownList && isElsewhere;
        const Rect area = isElsewhere ? item.view.Area().Intersect(item.view.clip) : item.view.Area();
        const auto distance = area.IsEmpty() ? std::nullopt : Distance(origin, area, direction);
        if (distance && (!best || std::pair(leavesList, *distance) < bestRank)) {
            best = widget;
            bestRank = {leavesList, *distance};
        }
    }
    return best;
}

/// Long text has no widget for the focus to visit, so up and down scroll it first.
bool ScrollPlainText(MoveDirection direction)
{
    if (direction != MoveDirection::Up && direction != MoveDirection::Down)
        return false;
    for (const Shown& item : Uncovered())
        if (auto* view = dynamic_cast<ScrollView*>(item.element); view && !view->object().GetInChildren<Selectable>())
            if (view->vertical && view->OnScroll(direction == MoveDirection::Up ? 1 : -1))
                return true;
    return false;
}

void Move(MoveDirection direction)
{
    Selectable* from = UsableSelection();
    if ((from && from->IsInteractable() && from->OnMove(direction)) || ScrollPlainText(direction) || !from)
        return;
    Selectable* to = from->navigation.mode == Navigation::Mode::Explicit ? from->navigation.Link(direction).get()
                                                                         : Nearest(*from, direction);
    if (!to || !to->IsActiveAndEnabled())
        return;
    to->Select();
    if (auto* list = to->object().GetInParents<ScrollView>())
        list->Reveal(to->object());
}

std::optional<MoveDirection> DirectionOf(Vec2 stick)
{
    if (stick.Length() < 0.5f)
        return std::nullopt;
    if (std::abs(stick.x) > std::abs(stick.y))
        return stick.x > 0 ? MoveDirection::Right : MoveDirection::Left;
    return stick.y > 0 ? MoveDirection::Up : MoveDirection::Down;
}

} // namespace

Object* EventSystem::Selected()
{
    return selected && selected->IsActiveInHierarchy() ? selected.get() : nullptr;
}

void EventSystem::SetSelected(Object* object)
{
    const Object* before = std::exchange(selected, object);
    if (auto* widget = before && before != object ? before->Get<Selectable>() : nullptr)
        widget->OnDeselect();
}

void EventSystem::Navigate(Vec2 heldDirection)
{
    const auto direction = DirectionOf(heldDirection);
    const bool isNew = std::exchange(held, direction) != direction;
    heldByTyping &= direction.has_value();
    if (!direction || heldByTyping || (!isNew && Clock::Now() < nextRepeat))
        return;
    nextRepeat = Clock::Now() + (isNew ? kRepeatDelay : kRepeatInterval);
    Move(*direction);
}

void EventSystem::Submit()
{
    Selectable* widget = lastTypingFrame != Clock::Frame() ? UsableSelection() : nullptr;
    if (widget && widget->IsInteractable()) {
        widget->Flash();
        widget->OnSubmit();
    }
}

bool EventSystem::IsEditingText()
{
    return EditedField() != nullptr;
}

bool EventSystem::TakesTyping()
{
    return TypingTarget() != nullptr;
}

void EventSystem::HandleTyping(const SDL_Event& event)
{
    InputField* field = TypingTarget();
    if (!field || (event.type != SDL_TEXTINPUT && event.type != SDL_KEYDOWN))
        return;
    if (event.type == SDL_TEXTINPUT) {
        field->BeginEdit();
        return field->Type(event.text.text);
    }

    const SDL_Keysym key = event.key.keysym;
    const bool paste = key.sym == SDLK_v && (key.mod & KMOD_CTRL) != 0;
    // Until the field is being edited, the arrows still move the focus, Enter still presses and Escape goes back.
    if (!field->IsEditing() && key.sym != SDLK_BACKSPACE && !paste)
        return;
    field->BeginEdit();
    lastTypingFrame = Clock::Frame();
    heldByTyping = key.sym != SDLK_UP && key.sym != SDLK_DOWN;
    if (key.sym == SDLK_BACKSPACE) {
        field->Backspace();
    } else if (paste) {
        const std::unique_ptr<char, decltype(&SDL_free)> pasted(SDL_GetClipboardText(), SDL_free);
        field->Type(pasted.get());
    } else if (key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER) {
        field->Confirm();
    } else if (!heldByTyping || key.sym == SDLK_TAB) {
        field->EndEdit();
    }
}

} // namespace zarnok::ui
