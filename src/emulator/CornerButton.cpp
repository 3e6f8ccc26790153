/*
 * Makes a square-sized button with a background sprite and an icon at half its size, and leaves
 * click handling and placement to the caller.
 */
#include "emulator/CornerButton.h"

#include "frame/theme/Theme.h"

namespace zarnok {

ui::Button& CornerButton(ui::Builder parent, std::string name, std::string_view icon)
{
    const auto ui = parent.Child(std::move(name)).Size(kCornerButtonSize, kCornerButtonSize);
    auto& button = ui.Add<ui::Button>();
    button.navigation.mode = ui::Navigation::Mode::None;
    button.background = &ui.Add<ui::Image>(Sprite::Load("UI/CornerButton"));
    theme::Icon(ui, icon, kCornerButtonSize / 2);
    return button;
}

} // namespace zarnok
