/*
 * Serves the settings button through static methods alone, so that opening the dialog needs only
 * the calling scene.
 */
#pragma once

#include "frame/config/EnumCollection.h"
#include "menus/regions/Region.h"

namespace zarnok {

class BaseGameScene;

class RegionSettings final : public Region {
public:
    static const std::vector<EnumCollection::SettingsType>& enabledSettingTypeList();
    static void OnBtnSettingsClicked(BaseGameScene& baseGameScene);
};

} // namespace zarnok
