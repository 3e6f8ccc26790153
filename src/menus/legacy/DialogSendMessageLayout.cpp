/*
 * Builds the form and wires the change events of both text fields to the validity checks, so that
 * typing is what turns the send button on.
 */
#include "frame/theme/DialogPanel.h"
#include "menus/legacy/DialogSendMessage.h"

namespace zarnok {

void DialogSendMessage::Build(ui::Builder ui)
{
    theme::DialogPanel panel(ui);
    panel.Header("_SETTINGS_SEND_MESSAGE");
    auto& inputEmail = theme::InputField(panel.Body(), "InputEmail", "_SEND_MESSAGE_EMAIL");
    inputEmail.contentType = ui::InputField::ContentType::EmailAddress;
    inputEmail.onValueChanged.Add(this, &DialogSendMessage::OnEmailFieldChange);
    auto& inputMessage = theme::InputField(panel.Body(), "InputMessage", "_SEND_MESSAGE_TEXT");
    inputMessage.onValueChanged.Add(this, &DialogSendMessage::OnMessageFieldChange);
    theme::Toggle(panel.Body(), "TgKOLMARUpdates", "_SEND_MESSAGE_UPDATES");
    // Kept in a member because Refresh switches it on every edit. It must be set before a field
    // reports a change, as the handlers added above lead straight to Refresh.
    btnSend = &panel.FooterButton("BtnSend", "_DIALOG_BUTTON_SEND").OnClick(this, &DialogSendMessage::OnBtnSendClicked);
    panel.CloseButton().OnClick(this, &DialogSendMessage::OnBtnCloseClicked);
}

} // namespace zarnok
