/*
 * Turns the stored preferences into a TouchLayout and back. Load reads each control under its key
 * prefix, fills gaps from the default table and then judges all placements together. Save writes
 * the same keys in one commit, so a suffix or side letter changed in one must change in the other.
 */
#include "input/touch/TouchLayout.h"

#include "platform/graphics/Screen.h"
#include "platform/storage/Prefs.h"

namespace zarnok {
namespace {

constexpr std::string_view kButtonCountKey = "KEY_BUTTON_LAYOUT";
constexpr std::string_view kStyleKey = "KEY_CONTROLLER_STYLE";
constexpr std::string_view kOpacityKey = "KEY_CONTROLLER_OPACITY";

constexpr float _dpadRingSize = 0.8f;
constexpr float _bigButtonSize = 0.67f;
constexpr float _smallButtonSize = 0.54f;
constexpr float kMinScale = 0.25f;
constexpr float kMaxScale = 3;

struct Defaults {
    const char* key;
    float baseScale;
    Vec2 on4By3;
    Vec2 onWide;
};

// Rows follow the order of TouchControl, whose value is the index. The two offsets keep almost the
// same distance from the side in screen heights: A's 0.3194 of a 4:3 width and 0.2399 of a 16:9
// width both come to about 0.426.
constexpr PerTouchControl<Defaults> kDefaults{{{
    {"dpad", _dpadRingSize, {0.1409224f, 0.1879883f}, {0.105838f, 0.1881836f}},
    {"btn_a", _bigButtonSize, {0.3194363f, 0.100293f}, {0.2399125f, 0.1003906f}},
    {"btn_b", _bigButtonSize, {0.1879027f, 0.1628906f}, {0.1411179f, 0.1630859f}},
    {"btn_c", _bigButtonSize, {0.0563689f, 0.2255859f}, {0.04233704f, 0.2257812f}},
    {"btn_x", _bigButtonSize, {0.3194363f, 0.2857422f}, {0.2399124f, 0.2860352f}},
    {"btn_y", _bigButtonSize, {0.1879027f, 0.3484875f}, {0.1411179f, 0.3487304f}},
    {"btn_z", _bigButtonSize, {0.0563689f, 0.4111328f}, {0.04233704f, 0.4114258f}},
    {"btn_c1", _smallButtonSize, {0.3194363f, 0.2857422f}, {0.2399124f, 0.2860352f}},
    {"btn_c2", _smallButtonSize, {0.1879027f, 0.3484875f}, {0.1411179f, 0.3487304f}},
    {"btn_c3", _smallButtonSize, {0.0563689f, 0.4111328f}, {0.04233704f, 0.4114258f}},
}}};

bool IsFraction(float value)
{
    return value >= 0 && value <= 1;
}

bool IsSound(const ControlPlacement& placement)
{
    // A NaN fails these comparisons and so counts as unsound.
    return IsFraction(placement.offset.x) && IsFraction(placement.offset.y) && placement.scale >= kMinScale &&
           placement.scale <= kMaxScale;
}

const char* SideText(Side side)
{
    return side == Side::LEFT ? "L" : "R";
}

ControlPlacement LoadPlacement(TouchControl control)
{
    const std::string key = KeyOf(control);
    const auto fallback = ControlPlacement::DefaultOf(control);
    // Keys read like "btn_a_offset_x". Any stored side other than "L" gives the right side.
    return {
        prefs::GetString(key + "_side", SideText(fallback.side)) == "L" ? Side::LEFT : Side::RIGHT,
        {prefs::GetFloat(key + "_offset_x", fallback.offset.x), prefs::GetFloat(key + "_offset_y", fallback.offset.y)},
        prefs::GetFloat(key + "_scale", 1)};
}

} // namespace

const char* KeyOf(TouchControl control)
{
    return kDefaults[control].key;
}

float BaseScaleOf(TouchControl control)
{
    return kDefaults[control].baseScale;
}

bool IsInLayout(TouchControl control, int buttonCount)
{
    // Relies on X, Y and Z being adjacent in the enum.
    if (control >= TouchControl::X && control <= TouchControl::Z)
        return buttonCount == 6;
    // DPad to C, and C1, pass for any count; C2 and C3 sort after C1 and fail.
    return control <= TouchControl::C1;
}

ControlPlacement ControlPlacement::DefaultOf(TouchControl control)
{
    // 1024 by 768 gives 1.3333 and takes on4By3; 1920 by 1080 gives 1.7778 and takes onWide, as
    // does any ratio more than 0.01 away.
    const bool is4By3 = std::abs(screen::Size().x / screen::Size().y - 4.0f / 3) <= 0.01f;
    return {control == TouchControl::DPad ? Side::LEFT : Side::RIGHT,
            is4By3 ? kDefaults[control].on4By3 : kDefaults[control].onWide};
}

TouchLayout TouchLayout::Load()
{
    TouchLayout layout;
    layout.buttonCount = prefs::GetInt(kButtonCountKey, layout.buttonCount);
    layout.style = prefs::GetInt(kStyleKey) == ARCADE ? ARCADE : MODERN;
    // A value outside 0 to 1 is dropped, and the initial 1 stays.
    if (const float opacity = prefs::GetFloat(kOpacityKey, 1); IsFraction(opacity))
        layout.opacity = opacity;

    std::ranges::transform(kTouchControls, layout.placements.items.begin(), LoadPlacement);
    // Only the placements are replaced; the count, style and opacity read above stay.
    if (!std::ranges::all_of(layout.placements, IsSound))
        std::ranges::transform(kTouchControls, layout.placements.items.begin(), ControlPlacement::DefaultOf);
    return layout;
}

bool TouchLayout::Save() const
{
    // Nothing is checked here. Offsets must lie within 0 to 1 and scales within 0.25 to 3, or the
    // next Load discards the whole arrangement.
    return files::Done(prefs::Commit([this] {
        for (const TouchControl control : kTouchControls) {
            const std::string key = KeyOf(control);
            prefs::SetFloat(key + "_offset_x", placements[control].offset.x);
            prefs::SetFloat(key + "_offset_y", placements[control].offset.y);
            prefs::SetFloat(key + "_scale", placements[control].scale);
            prefs::SetString(key + "_side", SideText(placements[control].side));
        }
        prefs::SetInt(kStyleKey, style);
        prefs::SetInt(kButtonCountKey, buttonCount);
    }));
}

bool TouchLayout::SaveOpacity(float opacity)
{
    return files::Done(prefs::Commit([opacity] { prefs::SetFloat(kOpacityKey, opacity); }));
}

} // namespace zarnok
