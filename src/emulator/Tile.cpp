#include "emulator/Tile.h"

namespace zarnok {

ui::Button& Tile(ui::Builder parent, std::string name, std::string_view key, Sprite picture, theme::ButtonStyle style)
{
    const auto ui = parent.Child(std::move(name));
    auto& button = ui.Add<ui::Button>();
    button.background = &ui.Add<ui::Image>(theme::ButtonSprite(style));
    ui::Builder(theme::Picture(ui, "Image", std::move(picture))).Anchors({0.1f, 0.46f}, {0.9f, 0.88f});
    button.label = &theme::Label(ui, "Text", theme::TextStyle::Button, key);
    button.label->wrap = false; // A long word shrinks rather than breaking the row of tiles into two heights of text.
    ui::Builder(*button.label).Anchors({0, 0.06f}, {1, 0.42f}, Insets::Of(theme::kGap, 0));
    return button;
}

} // namespace zarnok
