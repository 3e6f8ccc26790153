/*
 * Builds a narrow panel with two sign-in buttons and gives each its own sign-in component. Both
 * are created whatever the platform, because OnOpen uses both members when it picks the one to
 * show.
 */
#include "backend/DialogLogin.h"
#include "backend/SignInButton.h"
#include "frame/theme/DialogPanel.h"

namespace zarnok {

void DialogLogin::Build(ui::Builder ui)
{
    theme::DialogPanel panel(ui, theme::DialogPanel::kNarrow);
    panel.Header("_LOGIN_TITLE");
    mBtnGooglePlus =
        &theme::Button(panel.Body(), "BtnGooglePlus", "_SIGN_IN_GOOGLE", theme::ButtonStyle::Plain, "person");
    mBtnGameCenter =
        &theme::Button(panel.Body(), "BtnGameCenter", "_SIGN_IN_APPLE_ID", theme::ButtonStyle::Plain, "person");
    mBtnGooglePlus->object().Add<GoogleSignIn>();
    mBtnGameCenter->object().Add<GameCenterSignIn>();
    CloseOnClick(panel.CloseButton());
}

} // namespace zarnok
