/*
 * Opens the settings dialog from the menu with a fixed list of entries.
 */
#include "menus/regions/RegionSettings.h"

#include "frame/GameManager.h"
#include "frame/localization/MyLocalizationManager.h"
#include "menus/settings/DialogSettings.h"
#include "services/analytics/AnalyticsManager.h"

namespace zarnok {

// The list is built on the first call and shared by later ones, so the returned reference stays
// valid after the call.
const std::vector<EnumCollection::SettingsType>& RegionSettings::enabledSettingTypeList()
{
    using enum EnumCollection::SettingsType;
    static const std::vector list{GameCenter,        GooglePlus,      Invite,        CloudSave,
                                  KolmarShop,        Music,           GraphicFilter, GraphicSetting,
                                  ControlSettings,   GameVersion,     Notification,  Information,
                                  ZendeskHelpCenter, InterestBasedAds};
    return list;
}

void RegionSettings::OnBtnSettingsClicked(BaseGameScene& baseGameScene)
{
    // Where no dialog is returned, the setup is skipped but the analytics call below still runs.
    if (auto* dialog = GameManager::OpenDialog<DialogSettings>()) {
        // Set per opening, as the dialog is configured by its caller.
        dialog->canBeClosedIndirectly = false;
        dialog->Preconfigure(&baseGameScene, {}, LoadKey("_SETTINGS_TITLE"), enabledSettingTypeList());
    }
    AnalyticsManager::instance()->EmulationBoot();
}

} // namespace zarnok
