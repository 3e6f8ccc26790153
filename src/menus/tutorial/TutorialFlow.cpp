/*
 * Takes a tutorial step from its start to its end. PlayAction clears the previous step, sets up
 * the new one and starts a delay, during which OnOverlayClicked ignores taps.
 */
#include "menus/tutorial/TutorialFlow.h"

#include "input/navigation/ControlNavigationHandler.h"

namespace zarnok {
namespace {

// So that the tap that led here, or a hasty second one, does not skip the hint unread.
constexpr float kLeastSeconds = 1;

} // namespace

void TutorialFlow::PlayAction(Object& objAction, std::string_view textDisplay, const Action& onStart, Action onDone)
{
    if (!object().IsActiveInHierarchy())
        return;
    EndAction();
    isInTutorial = true;
    if (onStart)
        onStart();

    _onDone = std::move(onDone);
    _txtDisplay->SetText(textDisplay);
    _txtContinue->SetRenderedAlpha(0);
    _step->SetActive(true);
    Highlight(objAction);
    ControlNavigationHandler::Instance()->SetNewStateName(object());
    _delay = CallAfter(kLeastSeconds, [this] { _txtContinue->CrossFadeAlpha(1, 0.2f); });
}

void TutorialFlow::OnOverlayClicked()
{
    // The callback is moved out first, because EndAction empties _onDone before it calls its
    // argument.
    if (!_delay.IsRunning())
        EndAction(std::exchange(_onDone, {}));
}

void TutorialFlow::EndAction(const Action& onDone)
{
    _delay.Stop();
    _onDone = {};
    _step->SetActive(false);
    if (psComponent)
        psComponent->Destroy();
    if (cvComponent)
        cvComponent->Destroy();
    isInTutorial = false;
    // Runs last, when the step is fully cleared, so that it can start the next one.
    if (onDone)
        onDone();
}

} // namespace zarnok
