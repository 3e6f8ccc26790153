/*
 * Builds the toast once, as a plate at the top of a canvas of its own, for ShowToast to fill and
 * show again for each message.
 */
#include "frame/theme/Theme.h"
#include "services/notifications/NotificationManager.h"

namespace zarnok {

void NotificationManager::BuildToast()
{
    // Also above the 1000 that the web page's canvas uses.
    constexpr int kAboveDialogs = 1500;
    const Assembly assembly;
    const auto canvas = ui::Builder(*this).Child("ToastCanvas");
    canvas.Add<ui::Canvas>(kAboveDialogs);
    const auto toast = theme::Plate(canvas, "ReplyToast")
                           .Pin(ui::kTop, {0, -theme::kMargin})
                           .Row(theme::kGap, Insets::Of(theme::kMargin, theme::kGap))
                           .FitContent();
    // This icon is only a start; ShowToast sets the sprite and the text every time.
    theme::Icon(toast, "chat", theme::kIconSize, theme::kCyan);
    theme::Label(toast, "Text", theme::TextStyle::Body);
    _toastUI = toast;
}

} // namespace zarnok
