#pragma once

#include "frame/theme/Theme.h"

namespace zarnok::theme {

/// The framed box of a dialog: header, body and footer, each there once asked for. It is centred and as tall as its
/// content; where the screen is too low, scroll lists and then texts give way.
class DialogPanel {
public:
    static constexpr float kNarrow = 620;
    static constexpr float kNormal = 780;
    static constexpr float kWide = 1080;

    explicit DialogPanel(ui::Builder dialog, float width = kNormal);

    /// The title's label; `HeaderBar` is the object that holds it.
    ui::Text& Header(std::string_view key = {});
    ui::Builder HeaderBar() const { return _header; }
    /// The X in the corner, named "Close". It is the last button in the tree.
    ui::Button& CloseButton();

    /// A column.
    ui::Builder Body();
    /// Centred body text.
    ui::Text& Paragraph(std::string_view key = {});
    /// A column in the body that scrolls when it is too long.
    ui::Builder ScrollingBody();

    /// A row.
    ui::Builder Footer();
    /// The footer's buttons share its width equally. The primary one comes last.
    ui::Button& FooterButton(std::string name, std::string_view key = {}, ButtonStyle style = ButtonStyle::Primary);

    ui::Builder Box() const { return _box; }

private:
    ui::Builder _box;
    ui::Builder _header;
    ui::Builder _body;
    ui::Builder _footer;
};

} // namespace zarnok::theme
