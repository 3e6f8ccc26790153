/*
 * Lays out a header, a close button and a row of two tiles, each bound to its click handler. The
 * content does not depend on the opening data, so all of it is built here.
 */
#include "multiplayer/dialogs/DialogMutiplayerTypeSelection.h"
#include "multiplayer/dialogs/RoomWidgets.h"

namespace zarnok {

void DialogMutiplayerTypeSelection::Build(ui::Builder ui)
{
    using Self = DialogMutiplayerTypeSelection;
    theme::DialogPanel panel(ui);
    panel.Header("_MULTIPLAYER_TITLE");
    const auto row = room::TileRow(panel);
    room::AddTile(row, "OnlineMulButton", {"_MULTIPLAYER_ONLINE", theme::ButtonStyle::Primary, "globe"})
        .OnClick(this, &Self::OnOnlineMultiplayerClicked);
    room::AddTile(row, "LocalMulButton", {"_MULTIPLAYER_LOCAL", theme::ButtonStyle::Blue, "wifi"})
        .OnClick(this, &Self::OnLocalMultiplayerClicked);
    CloseOnClick(panel.CloseButton());
}

} // namespace zarnok
