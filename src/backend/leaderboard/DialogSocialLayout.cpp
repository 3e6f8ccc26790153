/*
 * Builds the simple leaderboard dialog: two tabs of equal standing, a list of fixed height, and an
 * invite button in the footer.
 */
#include "backend/leaderboard/DialogSocial.h"
#include "frame/theme/DialogPanel.h"
#include "platform/ui/ScrollView.h"

namespace zarnok {

void DialogSocial::Build(ui::Builder ui)
{
    constexpr float kListHeight = 320;

    theme::DialogPanel panel(ui);
    panel.Header("_MENU_LEADERBOARD");
    const auto tabs = panel.Body().Child("Tabs").Row(theme::kGap);
    const auto tab = [&](std::string name, std::string_view key, std::string_view icon) {
        // The tabs are made as `TapButtonController`, whose `OnSubmit` handles the press, so no
        // click handler is attached here.
        auto& button = theme::Button<TapButtonController>(tabs, std::move(name), key, theme::ButtonStyle::Plain, icon);
        ui::Builder(button).Grow();
        return &button;
    };
    _globalTap = tab("TabGlobal", "_LEADERBOARD_GLOBAL", "globe");
    _friendTap = tab("TabFriends", "_LEADERBOARD_FRIENDS", "people");

    auto& list = theme::ScrollList(panel.Body(), "List");
    ui::Builder(list).Height(kListHeight);
    // Rows are added to and cleared from the content, not the scroll view around it.
    _content = list.content;

    panel.FooterButton("BtnInvite", "_DIALOG_BUTTON_INVITE", theme::ButtonStyle::Blue)
        .OnClick(this, &DialogSocial::OnInviteClicked);
    CloseOnClick(panel.CloseButton());
}

} // namespace zarnok
