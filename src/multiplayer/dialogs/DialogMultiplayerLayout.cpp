/*
 * Builds the menu's frame with an empty row of tiles, because the choices depend on the type given
 * on opening. `BuildChoices` fills the row from `OnOpen`: three tiles online, two locally, where
 * quick join is left out.
 */
#include "frame/localization/MyLocalizationManager.h"
#include "multiplayer/dialogs/DialogMultiplayer.h"
#include "multiplayer/dialogs/RoomWidgets.h"

namespace zarnok {

void DialogMultiplayer::Build(ui::Builder ui)
{
    theme::DialogPanel panel(ui);
    _title = &panel.Header();
    _choices = room::TileRow(panel);
    theme::Button(panel.Body(), "BtnInfo", "_DIALOG_WAITING_MULTI_TITLE_HOWTO", theme::ButtonStyle::Plain, "help")
        .OnClick(this, &DialogMultiplayer::OnInfoClick);
    _obLoading = room::LoadingVeil(panel);
    CloseOnClick(panel.CloseButton());
}

// Adds to the row without clearing it, so a second call on the same dialog would double the tiles.
void DialogMultiplayer::BuildChoices()
{
    using enum theme::ButtonStyle;
    // One tile in each menu has the Primary style: quick join online, create locally. That is why
    // create has two designs.
    constexpr room::ButtonDesign kQuick{"_MULTIPLAYER_QUICK_JOIN", Primary, "bolt"};
    constexpr room::ButtonDesign kCreateOnline{"_MULTIPLAYER_CREATE", Blue, "globe"};
    constexpr room::ButtonDesign kCreateLocal{"_MULTIPLAYER_CREATE", Primary, "wifi"};
    constexpr room::ButtonDesign kJoin{"_MULTIPLAYER_JOIN", Blue, "people"};

    _title->SetText(LoadKey(IsOnline() ? "_MULTIPLAYER_ONLINE" : "_MULTIPLAYER_LOCAL"));
    if (IsOnline())
        room::AddTile(*_choices, "BtnQuick", kQuick).OnClick(this, &DialogMultiplayer::OnQuickJoinClicked);
    room::AddTile(*_choices, "BtnCreate", IsOnline() ? kCreateOnline : kCreateLocal)
        .OnClick(this, &DialogMultiplayer::OnCreateHostClicked);
    room::AddTile(*_choices, "BtnJoin", kJoin).OnClick(this, &DialogMultiplayer::OnJoinHostClicked);
}

} // namespace zarnok
