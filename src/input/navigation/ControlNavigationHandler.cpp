#include "input/navigation/ControlNavigationHandler.h"

#include "frame/GameManager.h"
#include "frame/theme/Theme.h"
#include "input/GameInputController.h"
#include "input/touch/TouchControlManager.h"
#include "platform/Log.h"
#include "platform/graphics/Screen.h"
#include "platform/input/Devices.h"
#include "platform/scene/World.h"
#include "platform/storage/Resources.h"
#include "platform/ui/Builder.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/ScrollView.h"

namespace zarnok {
namespace {

/// Lets a dialog finish opening, so that the press that opened it does not reach its buttons.
constexpr float kFocusDelay = 0.3f;
/// How much wider and higher than its button the frame is.
constexpr float sizeOver = 15;

bool ShowsFocus()
{
    if (TouchControlManager::CanShowControl())
        return false;
    if (devices::LastUsedKind() == DeviceKind::Keyboard)
        return true;
    const auto* input = GameInputController::instance();
    return input && input->IsEnabled() ? !GameInputController::IsTouchMode()
                                       : !TouchControlManager::IsUseTouchControl();
}

/// Follows the links in one direction past the hidden widgets. A ring of them leads nowhere.
ui::Selectable* FirstShown(ui::Selectable* link, ui::MoveDirection direction)
{
    std::set<const ui::Selectable*> passed;
    while (link && !link->IsActiveAndEnabled())
        link = passed.insert(link).second ? link->navigation.Link(direction).get() : nullptr;
    return link;
}

void LinkPastHiddenButtons(Object& state)
{
    using enum ui::MoveDirection;
    for (ui::Button* button : state.GetAllInChildren<ui::Button>())
        if (ui::Navigation& navigation = button->navigation; navigation.mode == ui::Navigation::Mode::Explicit)
            for (const auto direction : {Up, Down, Left, Right})
                navigation.Link(direction) = FirstShown(navigation.Link(direction), direction);
}

/// Scrolls a list by as much as the button is down it.
void CheckAndScrollFocus(const Object& button)
{
    Object* list = button.Parent();
    auto* view = list && list->Parent() ? list->Parent()->Get<ui::ScrollView>() : nullptr;
    if (!view)
        return;
    const auto items = list->GetAllInChildren<ui::Selectable>();
    const auto index = std::ranges::find(items, button.Get<ui::Selectable>()) - items.begin();
    if (items.size() > 1)
        view->SetVerticalPosition(1 - static_cast<float>(index) / static_cast<float>(items.size() - 1));
}

} // namespace

void ControlNavigationHandler::Awake()
{
    _instance = this;
    object().KeepAcrossScenes();
    SetActive(LoadBaseData());
}

bool ControlNavigationHandler::LoadBaseData()
{
    const auto text = resources::LoadText(controlnavigationfile);
    if (!text || text->empty())
        return false;
    listBtnInStateDefault = json::ParseObject(*text).value_or(Json());
    if (listBtnInStateDefault.is_null())
        Warn("{} is not a JSON object, so no screen gets the focus", controlnavigationfile);
    return true;
}

void ControlNavigationHandler::SetNewStateName(Object& state)
{
    currentState = &state;
    UpdateControlNavigate(state);
}

void ControlNavigationHandler::UpdateControlNavigate(Object& state)
{
    LinkPastHiddenButtons(state);
    _pendingFocus.Stop();

    const Json& entry = json::Member(listBtnInStateDefault, state.name == "Canvas" ? World::ActiveScene() : state.name);
    _defaultIndex = json::AsInt(entry).value_or(-1);
    if (entry.is_null())
        return;

    currentButton = nullptr;
    if (!ui::EventSystem::IsEditingText())
        ui::EventSystem::SetSelected(nullptr);
    _pendingFocus = CallAfter(kFocusDelay, [this] {
        if (!ui::EventSystem::Selected())
            ui::EventSystem::SetSelected(DefaultButton());
    });
}

// Looked up when it is needed, because a screen may still show and hide buttons after it has come to the front.
Object* ControlNavigationHandler::DefaultButton() const
{
    if (!currentState || !currentState->IsActiveInHierarchy())
        return nullptr;
    ui::Button* found = nullptr;
    int index = 0;
    currentState->ForEach([&](Object& candidate) {
        auto* button = candidate.Get<ui::Button>();
        if (!button || button->navigation.mode == ui::Navigation::Mode::None)
            return;
        // A button that cannot be pressed, such as an empty save slot, passes its turn to the next that can.
        if (index++ <= _defaultIndex || (found && !found->interactable && button->interactable))
            found = button;
    });
    return found ? &found->object() : nullptr;
}

void ControlNavigationHandler::Update()
{
    if (!ShowsFocus())
        return HideHighLightPointer();

    // A touch takes the focus away, and so does hiding the button. A gamepad could then never get it back.
    if (!ui::EventSystem::Selected() && !_pendingFocus.IsRunning())
        ui::EventSystem::SetSelected(currentButton && currentButton->IsActiveInHierarchy() ? currentButton.get()
                                                                                           : DefaultButton());
    Object* selected = ui::EventSystem::Selected();
    if (!selected)
        return HideHighLightPointer();

    if (selected != currentButton)
        GameManager::PlaySfx(SFX_ID::SELECT);
    if (selected != currentButton || !highLightObject || highLightObject->Parent() != selected)
        UpdateHighLightObject(*selected);
}

void ControlNavigationHandler::UpdateHighLightObject(Object& button)
{
    currentButton = &button;
    if (!devices::IsTouchPressed() && currentState && currentState->name != "Canvas")
        CheckAndScrollFocus(button);

    if (!highLightObject)
        highLightObject = theme::FocusFrame(*this).Stretch(Insets::All(-sizeOver / 2));
    highLightObject->SetParent(&button);
    // Of a frame around the whole screen, only specks in the corners would show.
    highLightObject->SetActive(button.ScreenRect().size.y < screen::Size().y - 1);
}

void ControlNavigationHandler::HideHighLightPointer()
{
    if (!highLightObject || !highLightObject->IsActive())
        return;
    highLightObject->SetActive(false);
    highLightObject->SetParent(&object());
}

} // namespace zarnok
