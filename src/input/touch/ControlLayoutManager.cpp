/*
 * Creates the touch controls once, then dresses them from the saved layout each time the component
 * is enabled or the controls are switched on. Build has to come first, as the later steps
 * dereference what it creates, and LoadTextures has to come before ApplyControllerLayout, which
 * copies sprites out of controllerStyles. ApplyControllerLayout dresses the buttons itself, leaves
 * the ring and knob to ApplyToDPad, and passes the button count to the CorvaneManager if the world
 * has one.
 */
#include "input/touch/ControlLayoutManager.h"

#include "emulator/CorvaneManager.h"
#include "frame/diagnostics/CorvaneDebug.h"
#include "input/touch/TouchControlManager.h"
#include "platform/graphics/Screen.h"
#include "platform/scene/World.h"
#include "platform/ui/Builder.h"

namespace zarnok {
namespace {

// Multiplies the knob's scale where the ring's is multiplied by BaseScaleOf.
constexpr float _dpadKnodSize = 0.78f;
constexpr float kArcadeStartScale = 1.5f;
constexpr float kStartHeight = 44;
constexpr float kButtonCountRepeatDelay = 0.5f;

// The pad buttons that the touch mode's fixed table turns into each console key. That table has no X, Y or Z, so those
// act like the combination buttons whose places they share.
constexpr PerTouchControl<const char*> kControlPaths{
    {"<Gamepad>/dpad", "<Gamepad>/buttonWest", "<Gamepad>/buttonEast", "<Gamepad>/buttonSouth",
     "<Gamepad>/leftShoulder", "<Gamepad>/rightShoulder", "<Gamepad>/leftTrigger", "<Gamepad>/leftShoulder",
     "<Gamepad>/rightShoulder", "<Gamepad>/leftTrigger"}};

void TellRuntime(int buttonCount)
{
    if (auto* runtime = World::Find<CorvaneManager>())
        runtime->SetButtonLayout(buttonCount);
}

void Set3ButtonLayout()
{
    TellRuntime(3);
}

} // namespace

void ControlLayoutManager::Build()
{
    // The controls hang under a child, so hiding them does not disable this component along with
    // them.
    const auto canvas = ui::Builder(*this).Child("Controls").Stretch();
    _canvasControl = canvas;
    for (const TouchControl control : kTouchControls) {
        const auto child = canvas.Child(KeyOf(control));
        // The D-pad is kept twice: among the controls for placing and showing, and by its own type
        // for its ring and knob.
        if (control == TouchControl::DPad)
            _controls[control] = _dPad = &child.Add<DPadControl>(kControlPaths[control]);
        else
            _controls[control] = &child.Add<TouchButtonControl>(kControlPaths[control]);
    }
    // Not one of kTouchControls, so the layout neither moves nor hides it.
    _btnStart = &canvas.Child("btn_start")
                     .Pin(ui::kBottom, {0, kStartHeight})
                     .Add<TouchButtonControl>("<Gamepad>/buttonNorth", TouchControlBase::BoundType::Rectangle);
}

void ControlLayoutManager::Awake()
{
    TouchControlManager::OnButtonLayoutStatusChanged.Add(this, &ControlLayoutManager::OnControlStatusChanged);
}

void ControlLayoutManager::OnEnable()
{
    LoadTextures();
    ApplyControllerLayout();
}

void ControlLayoutManager::LoadTextures()
{
    // ApplyControllerLayout and ApplyToDPad index this array with the style's own value, so its
    // order must match the enum.
    controllerStyles = {ControllerStyle::Of(TouchLayout::MODERN), ControllerStyle::Of(TouchLayout::ARCADE)};
}

void ControlLayoutManager::OnControlStatusChanged(bool status)
{
    _canvasControl->SetActive(status);
    // Loads the layout again on showing, which picks up preferences saved while the controls were
    // hidden. The sprites stay those of the last LoadTextures.
    if (status)
        ApplyControllerLayout();
}

void ControlLayoutManager::ApplyControllerLayout()
{
    const TouchLayout layout = TouchLayout::Load();
    const ControllerStyle& style = controllerStyles[layout.style];
    const Color tint = Color().WithAlpha(layout.opacity);

    for (const TouchControl control : kTouchControls) {
        Object& shown = _controls[control]->object();
        // Hiding a control that is held also releases it, through TouchControlBase::OnDisable.
        shown.SetActive(IsInLayout(control, layout.buttonCount));
        // By its anchors, so that it keeps its place when the window is resized.
        shown.transform.anchorMin = shown.transform.anchorMax = layout.placements[control].Position();
        if (auto* button = shown.Get<TouchButtonControl>()) {
            button->ButtonSprites.SetSprites(style.controls[control].idle, style.controls[control].pressed);
            button->ButtonSprites.SetColors(tint, tint);
            button->ButtonSprites.SetScale(layout.placements[control].scale * BaseScaleOf(control));
        }
    }
    ApplyToDPad(layout);
    _btnStart->ButtonSprites.SetSprites(style.start.idle, style.start.pressed);
    // The same default colour for both states: the player's opacity does not apply here, and the
    // half-transparent pressed colour that SpritesRender starts with is replaced.
    _btnStart->ButtonSprites.SetColors({}, {});
    _btnStart->ButtonSprites.SetScale(layout.style == TouchLayout::ARCADE ? kArcadeStartScale : 1);

    TellRuntime(layout.buttonCount);
    // Again a little later, in case the game was not loaded yet.
    if (layout.buttonCount == 3)
        CallAfter(kButtonCountRepeatDelay, Set3ButtonLayout);
}

void ControlLayoutManager::ApplyToDPad(const TouchLayout& layout)
{
    const ControllerStyle& style = controllerStyles[layout.style];
    SpritesRender& ring = _dPad->DPadRing;
    SpritesRender& knob = _dPad->DPadKnob;
    if (layout.style == TouchLayout::ARCADE) {
        ring.SetSprites(style.stickRing, style.stickRing);
        // Clears the direction pictures of the other style, which would otherwise replace the ring
        // while the stick is held.
        ring.SetStateSprites({});
        knob.SetSprites(style.stickKnob, style.stickKnob);
    } else {
        ring.SetSprites(style.controls[TouchControl::DPad].idle, style.controls[TouchControl::DPad].pressed);
        ring.SetStateSprites(style.dPadDirections);
        knob.SetSprites({}, {});
    }

    const Color tint = Color().WithAlpha(layout.opacity);
    const float scale = layout.placements[TouchControl::DPad].scale;
    ring.SetColors(tint, tint);
    knob.SetColors(tint, tint);
    ring.SetScale(scale * BaseScaleOf(TouchControl::DPad));
    knob.SetScale(scale * _dpadKnodSize);
}

void ControlLayoutManager::PrintOffsetByScreenPercent() const
{
    constexpr PerTouchControl<const char*> kNames{
        {"dPad", "btnA", "btnB", "btnC", "btnX", "btnY", "btnZ", "btnC1", "btnC2", "btnC3"}};
    for (const TouchControl control : kTouchControls) {
        auto placement = ControlPlacement::DefaultOf(control);
        // The position goes in as a fraction of the screen: a control at (480, 270) on a 1920 by
        // 1080 screen gives (0.25, 0.25).
        placement.SetPosition(_controls[control]->object().ScreenPosition() / screen::Size());
        CorvaneDebug::Log("CTRL LAYOUT", fmt::format("{} Percentage: {} | {}", kNames[control], placement.offset.x,
                                                     placement.offset.y));
    }
}

} // namespace zarnok
