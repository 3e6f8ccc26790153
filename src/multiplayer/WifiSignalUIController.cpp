/*
 * Builds a tappable signal picture and, in online play, redraws it about once a second from the
 * client's pinger. A tap redraws it at once in full opacity and sets a deadline. Until that has
 * passed the routine leaves the picture alone, its level included.
 */
#include "multiplayer/WifiSignalUIController.h"

#include "frame/GameManager.h"
#include "frame/theme/Theme.h"
#include "multiplayer/MultiplayerManager.h"

namespace zarnok {

constexpr float kOpacity = 0.5f;
constexpr double kHoldSeconds = 5;

ui::Builder WifiSignalUIController::Create(ui::Builder parent)
{
    const auto ui = parent.Child("WifiSignal").Size(theme::kRowHeight, theme::kRowHeight);
    auto& indicator = ui.Add<WifiSignalUIController>();
    indicator._wifiImage = &ui.Add<ui::Image>();
    for (int level = 0; Sprite & sprite : indicator._templateWifiSignalList)
        sprite = Sprite::Load(fmt::format("Textures/Signal/level{}", level++));
    ui.Add<ui::Button>().OnClick(&indicator, &WifiSignalUIController::OnWifiSignalClick).navigation.mode =
        ui::Navigation::Mode::None;
    return ui;
}

void WifiSignalUIController::Start()
{
    if (GameManager::modePlay == GameManager::PlayingMode::Multiplayer_Online)
        StartRoutine(RefreshIE());
    else
        SetActive(false);
}

void WifiSignalUIController::OnWifiSignalClick()
{
    // A tap at second 10 holds until 15; the picture fades at the routine's next pass after that.
    _opaqueUntil = Clock::Now() + kHoldSeconds;
    Show(1);
}

Routine WifiSignalUIController::RefreshIE()
{
    while (true) {
        if (Clock::Now() > _opaqueUntil)
            Show(kOpacity);
        co_await Seconds(1);
    }
}

void WifiSignalUIController::Show(float alpha)
{
    // `at` throws outside 0 to 3, so the pinger's number must stay an index into the four sprites.
    _wifiImage->sprite = _templateWifiSignalList.at(MultiplayerManager::Instance()->pinger.number());
    _wifiImage->color = _wifiImage->color.WithAlpha(alpha);
}

} // namespace zarnok
