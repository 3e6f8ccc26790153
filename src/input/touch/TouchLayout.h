#pragma once

#include "platform/scene/Geometry.h"

#include <array>

namespace zarnok {

/// The on-screen controls that the player can move.
enum class TouchControl { DPad, A, B, C, X, Y, Z, C1, C2, C3 };

inline constexpr std::array kTouchControls = {TouchControl::DPad, TouchControl::A, TouchControl::B, TouchControl::C,
                                              TouchControl::X,    TouchControl::Y, TouchControl::Z, TouchControl::C1,
                                              TouchControl::C2,   TouchControl::C3};

/// One `T` for each `TouchControl`.
template <class T>
struct PerTouchControl {
    std::array<T, kTouchControls.size()> items{};

    constexpr T& operator[](TouchControl control) { return items[static_cast<std::size_t>(control)]; }
    constexpr const T& operator[](TouchControl control) const { return items[static_cast<std::size_t>(control)]; }
    auto begin() const { return items.begin(); }
    auto end() const { return items.end(); }
};

/// What its preference keys begin with, and its object's name: "dpad", "btn_a" and so on.
const char* KeyOf(TouchControl control);
/// Its picture's scale at size 1.
float BaseScaleOf(TouchControl control);
/// X, Y and Z belong to the six-button layout; C2 and C3 to none.
bool IsInLayout(TouchControl control, int buttonCount);

enum class Side { LEFT, RIGHT };

struct ControlPlacement {
    Side side = Side::RIGHT;
    /// Of the centre from the side's bottom corner, in fractions of the screen.
    Vec2 offset;
    float scale = 1;

    /// The default for the screen's present shape.
    static ControlPlacement DefaultOf(TouchControl control);

    // In fractions of the screen from its bottom left.
    Vec2 Position() const { return Mirrored(offset); }
    void SetPosition(Vec2 position) { offset = Mirrored(position); }

private:
    Vec2 Mirrored(Vec2 point) const { return {side == Side::LEFT ? point.x : 1 - point.x, point.y}; }
};

/// How the player has arranged the on-screen controls, as the preferences hold it.
struct TouchLayout {
    enum Style { MODERN, ARCADE };

    int buttonCount = 3;
    Style style = MODERN;
    float opacity = 1;
    PerTouchControl<ControlPlacement> placements;

    /// If a stored place is off the screen or a size is absurd, all controls get their defaults.
    static TouchLayout Load();
    /// All but the opacity, which is confirmed apart. Both give false, and leave what was stored, when they cannot
    /// write.
    [[nodiscard]] bool Save() const;
    [[nodiscard]] static bool SaveOpacity(float opacity);
};

} // namespace zarnok
