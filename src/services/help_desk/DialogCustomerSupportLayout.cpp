/*
 * Lays out the dialog's panel and the button that is laid over the loaded web page, the latter
 * sized from the overlay's height.
 */
#include "frame/theme/DialogPanel.h"
#include "services/help_desk/DialogCustomerSupport.h"
#include "services/help_desk/ZendeskManager.h"

namespace zarnok {

void DialogCustomerSupport::Build(ui::Builder ui)
{
    theme::DialogPanel panel(ui, theme::DialogPanel::kNarrow);
    panel.Header().SetText(ZendeskManager::Localize("title"));
    theme::Button(panel.Body(), "BtnHelpCenter", {}, theme::ButtonStyle::Primary, "help")
        .OnClick(this, &DialogCustomerSupport::OnClickHelpCenter, false)
        .label->SetText(ZendeskManager::Localize("articles"));
    CloseOnClick(panel.CloseButton());
}

void DialogCustomerSupport::BuildCreateRequestButton(ui::Builder overlay)
{
    const float screenHeight = overlay.object().Size().y;
    // An overlay 1000 high gives a button 90 high and 360 wide, with a font size of 43, set 250
    // below the top.
    const float height = 0.09f * screenHeight;
    _btnCreateRequest =
        &theme::Button(overlay, "BtnCreateRequest", "_HELP_CREATE_REQUEST", theme::ButtonStyle::Primary);
    _btnCreateRequest->label->fontSize = std::floor(height / 3 + 13);
    ui::Builder(*_btnCreateRequest).Size(4 * height, height).Pin(ui::kTopLeft, {0, -screenHeight / 4});
}

} // namespace zarnok
