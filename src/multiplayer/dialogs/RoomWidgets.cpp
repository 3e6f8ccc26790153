/*
 * Provides the pieces that the multiplayer dialogs share: the room-code line, the invitation, the
 * row of tiles and the loading veil.
 */
#include "multiplayer/dialogs/RoomWidgets.h"

#include "backend/CorvaneSDK.h"
#include "emulator/Tile.h"
#include "platform/device/Device.h"
#include "platform/ui/TextLayout.h"

namespace zarnok::room {

std::string CodeLine(std::string_view roomCode)
{
    // The code comes from the relay or the console library, so it is shown as it is, whatever it holds.
    return fmt::format("\n <size=52><color=#FFE400FF>{}</color></size>", ui::EscapeRichText(roomCode));
}

void ShareInvitation(const std::string& roomCode)
{
    device::ShareText({}, CorvaneSDK::instance()->GenerateLinkInviteToJoinRoom(roomCode));
}

ui::Builder TileRow(theme::DialogPanel& panel)
{
    return panel.Body().Child("Choices").Height(210).Row(theme::kGap);
}

ui::Button& AddTile(ui::Builder row, std::string name, const ButtonDesign& design)
{
    auto& tile = Tile(row, std::move(name), design.textid, theme::IconSprite(design.image), design.background);
    ui::Builder(tile).Grow();
    return tile;
}

ui::Builder LoadingVeil(theme::DialogPanel& panel)
{
    const auto veil = theme::Plate(panel.Box(), "Loading", theme::kNight.WithAlpha(0.75f));
    // The plate takes the taps itself, so that buttons covered by the veil cannot be pressed while
    // it shows.
    veil.object().Get<ui::Image>()->raycastTarget = true;
    theme::Spinner(veil).Pin(ui::kCenter);
    // Stretched over the panel and left hidden; LobbyDialog::SetLoading shows it once the result
    // is stored in _obLoading.
    return veil.Floating().Stretch(Insets::All(theme::kGap)).Hidden();
}

} // namespace zarnok::room
