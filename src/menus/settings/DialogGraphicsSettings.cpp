/*
 * Steps through the picture filters and toggles pixel-perfect drawing. A press stores the new
 * value first; if that fails, a notice is shown and nothing is announced. After a success the
 * labels are read afresh from the stored settings, and only then is the event triggered.
 */
#include "menus/settings/DialogGraphicsSettings.h"

#include "emulator/picture/GraphicFilter.h"
#include "frame/EventManager.h"
#include "frame/GameManager.h"
#include "frame/config/GameConfigs.h"
#include "frame/localization/MyLocalizationManager.h"
#include "platform/storage/Prefs.h"

namespace zarnok {
namespace {

/// By the value of `GRAPHIC_FILTER_MODE`.
constexpr std::array kFilterKeys{"_SETTINGS_FILTER_CLASSIC", "_SETTINGS_FILTER_SMOOTH", "_SETTINGS_FILTER_SCANLINES"};

} // namespace

void DialogGraphicsSettings::OnFilterOptionPressed()
{
    const int mode = prefs::GetInt(GameConfigs::KEY_FILTER_MODE);
    // Wraps after the last filter: with three keys the modes run 0, 1, 2 and back to 0. A stored
    // value above 2 also leads back to 0.
    const int next = mode < std::ssize(kFilterKeys) - 1 ? mode + 1 : 0;
    if (!files::Done(prefs::CommitInt(GameConfigs::KEY_FILTER_MODE, next))) {
        GameManager::CreateNotStoredDialog();
        return;
    }
    Announce(GraphicFilter::kChangeFilter);
}

void DialogGraphicsSettings::OnPixelPerfectPressed()
{
    if (!GraphicFilterS::StoreIsUsePixelPerfect(!GraphicFilterS::isUsePixelPerfect())) {
        GameManager::CreateNotStoredDialog();
        return;
    }
    Announce(GraphicFilter::kTogglePixelPerfect);
}

void DialogGraphicsSettings::Announce(std::string_view event)
{
    ShowSettings();
    EventManager::TriggerEvent(event);
    GameManager::PlaySfx(SFX_ID::SELECT);
}

void DialogGraphicsSettings::ShowSettings()
{
    const int mode = prefs::GetInt(GameConfigs::KEY_FILTER_MODE);
    // A stored mode outside the table is shown as its number, which avoids reading past the array:
    // a stored 3 appears as 3.
    const bool known = mode >= 0 && mode < std::ssize(kFilterKeys);
    mTxtGraphicFilter->SetText(known ? LoadKey(kFilterKeys[mode]) : std::to_string(mode));
    mTxtPixelPerfect->SetText(
        LoadKey(GraphicFilterS::isUsePixelPerfect() ? "_SETTINGS_PIXEL_PERFECT_ON" : "_SETTINGS_PIXEL_PERFECT_OFF"));
}

} // namespace zarnok
