#include "input/navigation/EventSystemV2.h"

namespace zarnok {
namespace {

InputAction& Escape()
{
    static InputActionAsset asset(R"({"actions": [{"name": "Escape", "bindings": ["<Keyboard>/{Cancel}"]}]})");
    return *asset.begin();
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
    _instance = this;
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
    // TODO(#4): feed ui::EventSystem
}

} // namespace zarnok
