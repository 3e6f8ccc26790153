/*
 * Builds the widgets for every form of the dialog: a panel with the room's code beside a spinner,
 * a panel with an input field, and one confirm button for both. The two panels start hidden, and
 * the button has no label yet. `SetUp` shows the right panel and names the button when the dialog
 * opens.
 */
#include "multiplayer/dialogs/DiaLogCreateJoinHost.h"
#include "multiplayer/dialogs/RoomWidgets.h"
#include "platform/ui/InputField.h"

namespace zarnok {

constexpr float kCodeFontSize = 64;
// Leaves room to spare for local codes: a 32-bit number takes at most seven base-36 digits.
constexpr size_t kLongestCode = 16;

void DiaLogCreateJoinHost::Build(ui::Builder ui)
{
    using theme::TextStyle;
    theme::DialogPanel panel(ui, theme::DialogPanel::kNarrow);
    _title = &panel.Header();

    const auto host = panel.Body().Child("CreateHost").Column(theme::kGap).Hidden();
    _obCreateHost = host;
    theme::Label(host, "Hint", TextStyle::Body, "_DIALOG_CREATEJOIN_CONTENT_HOST");
    const auto plate = theme::Plate(host, "Plate", theme::kNight).Row(theme::kMargin, Insets::All(theme::kGap));
    theme::Spinner(plate.Aligned(ui::Align::Center, ui::Align::Center), theme::kIconSize);
    _generatedRoomCode = &theme::Label(plate, "RoomCode", TextStyle::Title);
    _generatedRoomCode->fontSize = kCodeFontSize;

    const auto join = panel.Body().Child("JoinHost").Column(theme::kGap).Hidden();
    _obJoinHost = join;
    theme::Label(join, "Hint", TextStyle::Body, "_DIALOG_CREATEJOIN_CONTENT_JOIN");
    _inputRoomCode = &theme::InputField(join, "InputRoomCode", "_ROOM_ID");
    _inputRoomCode->characterLimit = kLongestCode;

    _btnConfirm = &panel.FooterButton("BtnConfirm").OnClick(this, &DiaLogCreateJoinHost::OnConfirmButtonClicked, "");
    _inputRoomCode->confirmButton = _btnConfirm;
    _obLoading = room::LoadingVeil(panel);
    _btnClose = &CloseOnClick(panel.CloseButton());

    // Set last, because the links need all three widgets to exist. Up leads from confirm to input
    // to close, and down leads back.
    constexpr auto kExplicit = ui::Navigation::Mode::Explicit;
    _btnConfirm->navigation = {.mode = kExplicit, .up = _inputRoomCode};
    _inputRoomCode->navigation = {.mode = kExplicit, .up = _btnClose, .down = _btnConfirm};
    _btnClose->navigation = {.mode = kExplicit, .down = _inputRoomCode, .left = _inputRoomCode};
}

} // namespace zarnok
