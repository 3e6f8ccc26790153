/*
 * Builds the help desk's dialog and its name prompt. The body holds the prompt, the spinner and
 * the host of the SDK's view; they start hidden, and ShowWaiting and ShowHost later swap the last
 * two.
 */
#include "frame/theme/DialogPanel.h"
#include "platform/ui/InputField.h"
#include "services/help_desk/DialogHelpDesk.h"
#include "services/help_desk/ZendeskManager.h"

namespace zarnok {

void DialogHelpDesk::Build(ui::Builder ui)
{
    constexpr float kViewHeight = 470;
    canBeClosedByPhysicalBackBtn = false;

    theme::DialogPanel panel(ui, theme::DialogPanel::kWide);
    panel.Header().SetText(ZendeskManager::Localize("title"));
    _userInput = &ZendeskUserInput::Create(panel.Body());
    _waiting = panel.Body().Child("Waiting").Height(kViewHeight).Hidden();
    theme::Spinner(*_waiting);
    // The same height as the spinner's box keeps the panel from changing size when one replaces
    // the other.
    _host = panel.Body().Child("View").Height(kViewHeight).Hidden();
    CloseOnClick(panel.CloseButton());
}

ZendeskUserInput& ZendeskUserInput::Create(ui::Builder parent)
{
    const auto ui = parent.Child("NamePrompt").Column(theme::kGap, Insets::Of(4 * theme::kMargin, 0)).Hidden();
    auto& prompt = ui.Add<ZendeskUserInput>();
    prompt._label = &theme::Label(ui, "Label");
    prompt._inputName = &theme::InputField(ui, "Name");
    prompt._inputName->onValueChanged.Add(&prompt, &ZendeskUserInput::ValueChange);
    prompt._messageError = &theme::Label(ui, "Error", theme::TextStyle::Caption);
    prompt._messageError->color = theme::kMagenta;
    // The fixed height keeps the buttons below in place whether or not there is an error to show.
    ui::Builder(*prompt._messageError).Height(theme::kMargin);

    const auto buttons = ui.Child("Buttons").Row(theme::kGap);
    prompt._btnSkip = &theme::Button(buttons, "BtnSkip").OnClick(&prompt, &ZendeskUserInput::OnSkipClick);
    prompt._btnOk = &theme::Button(buttons, "BtnOk", {}, theme::ButtonStyle::Primary)
                         .OnClick(&prompt, &ZendeskUserInput::OnOKclick);
    // The field stands above the buttons and is made first, so the link has to wait until here.
    prompt._inputName->confirmButton = prompt._btnOk;
    ui::Builder(*prompt._btnOk).Grow();
    ui::Builder(*prompt._btnSkip).Grow();
    return prompt;
}

} // namespace zarnok
