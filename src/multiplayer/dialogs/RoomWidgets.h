#pragma once

#include "frame/theme/DialogPanel.h"

/// What the multiplayer dialogs' screens share.
namespace zarnok::room {

/// Rich text: the seconds left, as the placeholder "{0}".
inline constexpr char kSecondsLeftLine[] = "<color=#3FA3F7FF>(-{0}s)</color>\n";
/// Rich text: the code in large letters, on a line of its own.
std::string CodeLine(std::string_view roomCode);

/// Offers the invitation into this room for sending to someone.
void ShareInvitation(const std::string& roomCode);

struct ButtonDesign {
    std::string_view textid;
    theme::ButtonStyle background;
    std::string_view image; ///< An icon's name.
};

/// A row of large buttons, which share its width.
ui::Builder TileRow(theme::DialogPanel& panel);
ui::Button& AddTile(ui::Builder row, std::string name, const ButtonDesign& design);

/// A hidden spinner on a veil that covers the panel. Add the close button after it, so that it stays within reach.
ui::Builder LoadingVeil(theme::DialogPanel& panel);

} // namespace zarnok::room
