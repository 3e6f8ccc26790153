#include "emulator/DialogRewind.h"

#include "emulator/CornerButton.h"
#include "emulator/PlayGameScene.h"
#include "frame/GameManager.h"
#include "frame/config/GameConfigs.h"
#include "frame/localization/MyLocalizationManager.h"
#include "frame/theme/Theme.h"
#include "input/GameInputController.h"
#include "input/touch/TouchControlManager.h"
#include "platform/codec/Strings.h"
#include "platform/graphics/Painter.h"
#include "services/analytics/AnalyticsManager.h"

#include <numbers>

namespace zarnok {
namespace {

constexpr float kCooldownSeconds = 2 * GameConfigs::rewindDuration;
constexpr float kCircleRadius = 38;
constexpr std::string_view kRewindCountKey = "key_rewindCount";

} // namespace

void CooldownPie::Draw(Painter& painter, const ui::View& view)
{
    constexpr int kDegreesPerTriangle = 10; // round enough at this size
    const Color shade = Shade(color, view);
    const Rect area = view.Area();
    const auto rim = [&](float angle) {
        const float radians = std::min(angle, degrees) * std::numbers::pi_v<float> / 180;
        return Painter::Vertex{area.Center() + area.size / 2 * Vec2{-std::sin(radians), std::cos(radians)}, shade};
    };
    for (int angle = 0; angle < degrees; angle += kDegreesPerTriangle)
        painter.FillTriangle({area.Center(), shade}, rim(angle), rim(angle + kDegreesPerTriangle));
}

void DialogRewind::Build(ui::Builder ui)
{
    ui.Size(kCornerButtonSize, kCornerButtonSize);
    _rewindButton = &CornerButton(ui, "BtnRewind", "rewind").OnClick(this, &DialogRewind::OnRewindButtonClicked);
    _pie = &ui.Child("Cooldown").Size(2 * kCircleRadius, 2 * kCircleRadius).Add<CooldownPie>();
    _pie->color = theme::kCyan.WithAlpha(0.3f);
}

void DialogRewind::OnEnable()
{
    _timeCooldown = kCooldownSeconds;
}

void DialogRewind::Update()
{
    const bool standsStill =
        _corvaneManager && (_corvaneManager->IsPauseGame() || _corvaneManager->isPlayingRewindVideo);
    if (!standsStill && !CanRewind())
        _timeCooldown -= Clock::DeltaTime();
    MakeCircle(static_cast<int>(_timeCooldown / kCooldownSeconds * 360));
    // While it cools down a tap goes through it, so that tapping it also ends the hint that points at it.
    _rewindButton->interactable = _rewindButton->raycastTarget = CanRewind();
}

void DialogRewind::MakeCircle(int num)
{
    _pie->degrees = num < 3 ? 0 : static_cast<float>(num - 1);
}

void DialogRewind::OnRewindButtonClicked()
{
    if (!CanRewind() || _confirmDialog)
        return;
    TouchControlManager::SetCanShowControl(false);
    TouchControlManager::SetControlEnabled(false);
    GameInputController::instance()->isEnableUpdate = false;
    GameManager::playGameScene->InterruptGame();

    const Action yes = Guard([this](const std::string&) { Rewind(); });
    const Action no = Guard([this](const std::string&) { OnRewindNo(); });
    _confirmDialog = GameManager::CreateYesNoDialog(
        {}, strings::ToUpper(LoadKey("_REWIND_HEADER")),
        strings::Format(LoadKey("_REWIND_CONTENT_PREMIUM"), GameConfigs::rewindDuration), LoadKey("_DIALOG_BUTTON_YES"),
        LoadKey("_DIALOG_BUTTON_NO"), yes, no, true, true, no);
}

void DialogRewind::Rewind()
{
    AnalyticsManager& analytics = *AnalyticsManager::instance();
    analytics.SendRewindEvent("af_rewind_premium_ad_view_accepted");
    analytics.sendAppsFlyerContentViewEndEvent(AnalyticsManager::NameOf(AnalyticsManager::EAdType::interstitial),
                                               AnalyticsManager::NameOf(AnalyticsManager::AdLocation::rewind));
    prefs::SetInt(kRewindCountKey, prefs::GetInt(kRewindCountKey) + 1);
    _timeCooldown = kCooldownSeconds;
    if (!_corvaneManager)
        return;
    GameManager::playGameScene->ResumeGameOnRewind();
    _corvaneManager->PlayReWindVideo();
    PlaySfx(AudioClip("Sounds/Rewind"));
}

void DialogRewind::OnRewindNo()
{
    if (_corvaneManager)
        GameManager::playGameScene->ResumeGame();
    AnalyticsManager::instance()->SendRewindEvent("af_rewind_freemium_ad_view_rejected");
}

} // namespace zarnok
