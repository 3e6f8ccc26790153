/*
 * Builds the quick-join dialog's screen: a header, a paragraph of rich text, a plain quit button
 * that starts without a caption, a retry button, and a loading veil that stays hidden until
 * SetLoading shows it.
 */
#include "multiplayer/dialogs/DialogQuickJoinRoom.h"
#include "multiplayer/dialogs/RoomWidgets.h"

namespace zarnok {

void DialogQuickJoinRoom::Build(ui::Builder ui)
{
    theme::DialogPanel panel(ui);
    panel.Header("_MULTIPLAYER_QUICK_JOIN");
    _txtContent = &panel.Paragraph();
    _txtContent->SetRichText(true);
    _btnNegative = &panel.FooterButton("BtnNegative", {}, theme::ButtonStyle::Plain)
                        .OnClick(this, &DialogQuickJoinRoom::OnQuitClick);
    _btnRetry =
        &panel.FooterButton("BtnRetry", "_DIALOG_BUTTON_TRY_AGAIN").OnClick(this, &DialogQuickJoinRoom::OnRetryClick);
    _obLoading = room::LoadingVeil(panel);
}

} // namespace zarnok
