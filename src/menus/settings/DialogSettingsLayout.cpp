/*
 * Builds the settings panel as a scrolling grid of two columns and ties the buttons to their
 * handlers. An entry's place in the grid is its SettingsType value, which is how Entry finds it
 * later. Labels that change at run time are kept in fields and start without a text key, since
 * _Refresh writes them. Which entries show is settled afterwards by Preconfigure and ForceEntries.
 */
#include "backend/SignInButton.h"
#include "frame/theme/DialogPanel.h"
#include "frame/widgets/MyVexoScrollView.h"
#include "menus/settings/DialogSettings.h"
#include "menus/settings/SoundButton.h"

namespace zarnok {

void DialogSettings::Build(ui::Builder ui)
{
    using enum SettingsType;
    using Self = DialogSettings;

    theme::DialogPanel panel(ui, theme::DialogPanel::kWide);
    panel.Header("_SETTINGS_TITLE");
    const auto list = panel.ScrollingBody();
    mScrollView = &list.object().Parent()->Add<MyVexoScrollView>();
    const auto group = list.Child("GroupButton").Grid(2, {472, theme::kButtonHeight}, {theme::kGap, theme::kGap});
    mGroupButton = group;

    // Entries come in the order of their values; a value without one gets an empty child.
    const auto entry = [&](SettingsType type, std::string name, std::string_view key, std::string_view icon,
                           void (Self::*handler)() = nullptr) -> ui::Button& {
        // With three children present and a type of value 5, two fillers take places 3 and 4, and
        // the button lands at 5. The loop can only add, so a call out of order would put its
        // button at the wrong index; insert new entries by value.
        while (group.object().Children().size() < static_cast<std::size_t>(type))
            group.Child("Unused").Hidden();
        auto& button = theme::Button(group, std::move(name), key, theme::ButtonStyle::Plain, icon);
        ui::Builder(button).Aligned(ui::Align::Start);
        button.label->SetCapitals(true);
        // Entries without a handler get no click action here.
        return handler ? button.OnClick(this, handler) : button;
    };
    entry(GameCenter, "BtnGameCenter", "", "person");
    entry(GooglePlus, "BtnGooglePlus", "", "person");
    entry(Invite, "BtnInvite", "_SETTINGS_INVITE", "share", &Self::OnClickInvite);
    mTxtCloud = entry(CloudSave, "BtnCloud", "", "cloud", &Self::OnClickCloud).label;
    entry(ChangeAge, "BtnEditAge", "_SETTINGS_CHANGE_AGE", "calendar", &Self::OnClickChangeAge);
    entry(KolmarShop, "BtnShop", "_SETTINGS_SHOP", "shop", &Self::OnClickKolmarShopButton);
    mTxtSound = entry(Music, "BtnSound", "", "sound", &Self::OnClickSound).label;
    entry(GraphicFilter, "BtnFilter", "_SETTINGS_FILTER_CLASSIC", "scanlines");
    entry(GraphicSetting, "BtnGraphicSettings", "_SETTINGS_GRAPHICS", "graphics",
          &Self::OnButtonGraphicsSettingsPressed);
    entry(ControlSettings, "BtnControlSettings", "_SETTINGS_CONTROLS", "gamepad", &Self::OnClickControl);
    entry(GameVersion, "BtnGameVersion", "_SETTINGS_GAME_VERSION", "globe", &Self::OnGameVersionButtonSelected);
    mTxtNotification = entry(Notification, "BtnNotification", "", "bell", &Self::OnNotificationTogglePressed).label;
    entry(Information, "BtnInformation", "_SETTINGS_INFORMATION", "info", &Self::OnClickInformation);
    entry(ZendeskHelpCenter, "BtnHelpCenter", "_SETTINGS_HELP_CENTER", "help", &Self::OnClickHelpCenter);
    entry(SendMessage, "BtnSendMessage", "_SETTINGS_SEND_MESSAGE", "mail", &Self::OnClickSendMessage);
    entry(InterestBasedAds, "BtnInterestBasedAds", "_SETTINGS_AD_CHOICE", "megaphone", &Self::OnInterestBasedAds);
    entry(DeleteAllData, "BtnDeleteData", "_SETTINGS_DELETE_DATA", "trash", &Self::OnDeleteAllData);

    // Entry looks in mGroupButton, so these lines have to follow both its assignment and the
    // entries. A refreshed sign-in updates the labels at once, without waiting for the timer.
    Entry(GameCenter).Add<GameCenterSignIn>().onRefreshed.Add(this, &Self::_Refresh);
    Entry(GooglePlus).Add<GoogleSignIn>().onRefreshed.Add(this, &Self::_Refresh);
    Entry(Music).Add<SoundButton>();
    panel.CloseButton().OnClick(this, &Self::OnClickClose);
}

} // namespace zarnok
