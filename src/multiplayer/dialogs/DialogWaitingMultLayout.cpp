/*
 * Builds the waiting dialog's widgets once; ShowView later chooses which of them show. The quit
 * button is wired to Quit, so the view at the time of the press decides which callback runs.
 */
#include "frame/theme/DialogPanel.h"
#include "multiplayer/dialogs/DialogWaitingMult.h"

namespace zarnok {

void DialogWaitingMult::Build(ui::Builder ui)
{
    using Self = DialogWaitingMult;
    constexpr float kSignSize = 72;

    theme::DialogPanel panel(ui);
    const auto sign = panel.Body().Child("Sign").Height(kSignSize);
    _iconLoading = theme::Spinner(sign, kSignSize).Pin(ui::kCenter);
    // Shares the centre of the sign with the spinner, so ShowView keeps one of the two hidden.
    _iconFault = ui::Builder(theme::Icon(sign, "warning", kSignSize, theme::kGold)).Pin(ui::kCenter).Hidden();
    _titleText = &panel.Paragraph();
    _titleText->SetRichText(true);

    _btnDone =
        &panel.FooterButton("BtnDone", "_DIALOG_BUTTON_QUIT", theme::ButtonStyle::Plain).OnClick(this, &Self::Quit);
    _btnRetry = &panel.FooterButton("BtnRetry", "_DIALOG_BUTTON_TRY_AGAIN").OnClick(this, &Self::OnRetryClick);
    _btnInvite = &panel.FooterButton("BtnInvite", "_DIALOG_BUTTON_INVITE").OnClick(this, &Self::OnInviteClick);
    _imgRetryLoading = theme::Spinner(*_btnRetry, theme::kIconSize).Hidden();
    _btnRetry->SetActive(false);
    _btnInvite->SetActive(false);
}

} // namespace zarnok
