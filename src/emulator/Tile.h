#pragma once

#include "frame/theme/Theme.h"

namespace zarnok {

/// A large button with a picture named "Image" above its label. Its parent, or the caller, gives it a size.
ui::Button& Tile(ui::Builder parent, std::string name, std::string_view key, Sprite picture,
                 theme::ButtonStyle style = theme::ButtonStyle::Plain);

} // namespace zarnok
