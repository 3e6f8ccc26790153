/*
 * Builds the tutorial's canvas and marks the target of a step. Create makes the canvas once, with
 * the step hidden; Highlight then adds a pulsing frame and a canvas to the target, and keeps both
 * in fields for EndAction to destroy.
 */
#include "frame/theme/Theme.h"
#include "menus/tutorial/TutorialFlow.h"
#include "platform/graphics/Screen.h"

namespace zarnok {
namespace {

// The target's order has to stay above the overlay's, or the dimmed step would cover the button.
constexpr int kOverlayOrder = 4;
constexpr int kTargetOrder = 5;

/// A frame that keeps spreading from its parent's edge and fading.
class Ripple final : public Component {
public:
    explicit Ripple(float phase) : _phase(phase) {}

private:
    void Update() override
    {
        // Runs from 0 to 1 every 1.25 seconds. At time 1 with phase 0.5 it is 0.3, which gives an
        // inset of -16 and an alpha of 0.7.
        const auto spread = static_cast<float>(std::fmod(Clock::Now() * 0.8 + _phase, 1));
        object().transform.Stretch(Insets::All(-10 - 20 * spread));
        object().Get<ui::Image>()->color.a = 1 - spread;
    }

    float _phase;
};

} // namespace

void TutorialFlow::Create()
{
    const Assembly assembly;
    const auto ui = ui::Builder::RootCanvas("TutorialFlow", kOverlayOrder);
    ui.Add<TutorialFlow>().Build(ui);
}

void TutorialFlow::Build(ui::Builder ui)
{
    constexpr float kNoteWidth = 760;
    const auto step = ui.Child("Step").Stretch().Hidden();
    step.Add<ui::Image>(Sprite(), theme::kNight.WithAlpha(0.72f));
    const auto note = theme::Framed(step.Child("Note")).Width(kNoteWidth).FitHeight();
    note.Column(theme::kSmallGap, Insets::All(theme::kMargin));
    _txtDisplay = &theme::Label(note, "Hint");
    _txtContinue = &theme::Label(note, "Continue", theme::TextStyle::Caption, "_TUTORIAL_CONTINUE");
    step.Child("BtnOverlay").Stretch().Add<ui::Button>().OnClick(this, &TutorialFlow::OnOverlayClicked);
    _step = step;
    _note = note;
}

void TutorialFlow::Highlight(Object& target)
{
    const auto highlight = ui::Builder(target).Child("Highlight").Floating().Stretch();
    highlight.object().SetSiblingIndex(0);
    // Half a cycle apart, so that one frame is midway when the other starts over.
    for (const float phase : {0.0f, 0.5f})
        theme::FocusFrame(highlight).Add<Ripple>(phase);
    psComponent = highlight;
    cvComponent = &target.Add<ui::Canvas>(kTargetOrder);

    // The note stands in the middle, unless the target does.
    ui::UpdateLayout();
    // The rectangle is read after the layout update, so that it is current. On a screen 1000 high,
    // a value of 750 puts the note in the centre and 500 at the bottom.
    const bool targetIsHigh = target.ScreenRect().min.y > screen::Size().y * 0.7f;
    _note->transform.Pin(targetIsHigh ? ui::kCenter : ui::kBottom, {0, theme::kMargin});
}

} // namespace zarnok
