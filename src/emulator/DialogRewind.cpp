/*
 * Runs the rewind button: a cooldown locks it, and a shrinking pie shows how much is left. A press
 * pauses the game and asks; Yes restarts the cooldown and lets `CorvaneManager` show the history,
 * while No simply resumes. Both answers hand the controls back through `PlayGameScene`.
 */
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

constexpr float m_TimeCooldownMax = 2 * GameConfigs::rewindDuration;
constexpr float m_CircleRadius = 38;
constexpr std::string_view kRewindCountKey = "key_rewindCount";

} // namespace

void CooldownPie::Draw(Painter& painter, const ui::View& view)
{
    constexpr int kDegreesPerTriangle = 10; // round enough at this size
    const Color shade = Shade(color, view);
    const Rect area = view.Area();
    // Caps the angle at `degrees`, so the last triangle ends exactly there: 25 degrees are drawn
    // as 0 to 10, 10 to 20 and 20 to 25. Angle 0 is the top, and the negated sine puts 90 degrees
    // on the left.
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
    rewindButton = &CornerButton(ui, "BtnRewind", "rewind").OnClick(this, &DialogRewind::OnRewindButtonClicked);
    m_CooldownObject = &ui.Child("Cooldown").Size(2 * m_CircleRadius, 2 * m_CircleRadius).Add<CooldownPie>();
    m_CooldownObject->color = theme::kCyan.WithAlpha(0.3f);
}

void DialogRewind::OnEnable()
{
    // Also applies when the scene starts, so a rewind is possible only after a first full
    // cooldown.
    m_TimeCooldown = m_TimeCooldownMax;
}

void DialogRewind::Update()
{
    // Paused time and the rewind itself do not count, so the cooldown restarted by a rewind begins
    // to run after its playback.
    const bool standsStill =
        m_corvaneManager && (m_corvaneManager->IsPauseGame() || m_corvaneManager->isPlayingRewindVideo);
    if (!standsStill && !CanRewind())
        m_TimeCooldown -= Clock::DeltaTime();
    // Half the cooldown gives 180, drawn as 179 degrees. The last frame may take the time slightly
    // below zero, which draws nothing.
    MakeCircle(static_cast<int>(m_TimeCooldown / m_TimeCooldownMax * 360));
    // While it cools down a tap goes through it, so that tapping it also ends the hint that points at it.
    rewindButton->interactable = rewindButton->raycastTarget = CanRewind();
}

void DialogRewind::MakeCircle(int num)
{
    m_CooldownObject->degrees = num < 3 ? 0 : static_cast<float>(num - 1);
}

void DialogRewind::OnRewindButtonClicked()
{
    if (!CanRewind() || confirmDialog)
        return;
    TouchControlManager::SetCanShowControl(false);
    TouchControlManager::SetControlEnabled(false);
    GameInputController::instance()->isEnableUpdate = false;
    // Pauses without opening the pause menu. It leaves the touch controls alone, which is why they
    // are switched off above.
    GameManager::playGameScene->InterruptGame();

    const Action yes = Guard([this](const std::string&) { Rewind(); });
    const Action no = Guard([this](const std::string&) { OnRewindNo(); });
    confirmDialog = GameManager::CreateYesNoDialog(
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
    m_TimeCooldown = m_TimeCooldownMax;
    if (!m_corvaneManager)
        return;
    // Gives back the controls only. The game itself is not resumed here, since the history is
    // shown first and play goes on from where that ends.
    GameManager::playGameScene->ResumeGameOnRewind();
    m_corvaneManager->PlayReWindVideo();
    PlaySfx(AudioClip("Sounds/Rewind"));
}

void DialogRewind::OnRewindNo()
{
    // Unlike the Yes path this resumes the game at once, and the cooldown is not restarted.
    if (m_corvaneManager)
        GameManager::playGameScene->ResumeGame();
    AnalyticsManager::instance()->SendRewindEvent("af_rewind_freemium_ad_view_rejected");
}

} // namespace zarnok
