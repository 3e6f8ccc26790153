#pragma once

#include "platform/ui/Builder.h"

namespace zarnok {

inline constexpr float kCornerButtonSize = 84;

/// A round button that lies over the game. It never takes the focus, because the gamepad is steering the game.
ui::Button& CornerButton(ui::Builder parent, std::string name, std::string_view icon);

} // namespace zarnok
