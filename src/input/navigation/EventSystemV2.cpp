#include "input/navigation/EventSystemV2.h"

#include "input/touch/TouchControlManager.h"
#include "platform/input/Devices.h"
#include "platform/ui/EventSystem.h"

namespace zarnok {
namespace {

InputAction& Escape()
{
    static InputActionAsset asset(R"({"actions": [{"name": "Escape", "bindings": ["<Keyboard>/{Cancel}"]}]})");
    return *asset.begin();
}

/// A player at a keyboard expects Enter, which the map counts as "Start", to press the button too.
bool WasSubmitted(const UIControls::UIActions& actions)
{
    return actions.Submit.WasPerformedThisFrame() ||
           (actions.Start.WasPerformedThisFrame() && devices::LastUsedKind() == DeviceKind::Keyboard);
}

} // namespace

UIControls::UIActions& EventSystemV2::Actions()
{
    static UIControls controls;
    return controls.UI;
}

bool EventSystemV2::WasEscapePressed()
{
    return Escape().WasPerformedThisFrame();
}

bool EventSystemV2::WasEscapeReleased()
{
    return Escape().WasReleasedThisFrame();
}

void EventSystemV2::Awake()
{
    eventSystemV2 = this;
    object().KeepAcrossScenes();
}

void EventSystemV2::OnEnable()
{
    Actions().Enable();
    Escape().Enable();
}

void EventSystemV2::OnDisable()
{
    Actions().Disable();
    Escape().Disable();
}

void EventSystemV2::Update()
{
    // While the game is being played, the same buttons belong to it.
    const bool steers = sendNavigationEvents && !TouchControlManager::CanShowControl();
    ui::EventSystem::Navigate(steers ? Actions().Navigate.ReadVector() : Vec2{});
    if (steers && WasSubmitted(Actions()))
        ui::EventSystem::Submit();
}

} // namespace zarnok
