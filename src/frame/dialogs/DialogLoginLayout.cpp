/*
 * Builds a narrow panel with a title, a close button and two sign-in buttons, which differ in text
 * key and style and are each kept in a field.
 */
#include "frame/dialogs/DialogLogin.h"
#include "frame/theme/DialogPanel.h"

namespace zarnok {

void DialogLogin::Build(ui::Builder ui)
{
    theme::DialogPanel panel(ui, theme::DialogPanel::kNarrow);
    panel.Header("_LOGIN_TITLE");
    mBtnGooglePlus =
        &theme::Button(panel.Body(), "BtnGooglePlus", "_LOGIN_BUTTON", theme::ButtonStyle::Primary, "person");
    mBtnGameCenter =
        &theme::Button(panel.Body(), "BtnGameCenter", "_SIGN_IN_APPLE_ID", theme::ButtonStyle::Plain, "person");
    // TODO(#6): bind mBtnGooglePlus to the sign-in.
    CloseOnClick(panel.CloseButton());
}

} // namespace zarnok
