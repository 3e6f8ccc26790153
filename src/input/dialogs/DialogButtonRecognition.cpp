/*
 * Waits for a button on behalf of a remap, and closes on cancel or when a device goes away. It
 * only starts the capture, by a flag on `GameInputController`; whoever opened it deals with the
 * result.
 */
#include "input/dialogs/DialogButtonRecognition.h"

#include "input/GameInputController.h"
#include "input/navigation/ControlNavigationHandler.h"
#include "platform/codec/Strings.h"
#include "platform/input/Devices.h"

namespace zarnok {
namespace {

constexpr float kCaptureDelay = 0.5f;

} // namespace

void DialogButtonRecognition::OnLoaded(const std::string& data)
{
    // Only the presence of the word counts. A number after it, as in "showbuttondelay=10", is not
    // read, and the wait is always `kCaptureDelay`.
    if (strings::Contains(data, "showbuttondelay"))
        _delayedStart = CallAfter(kCaptureDelay, EnableMapping);
    devices::deviceChanged.Add(this, [this](const InputDevice&, DeviceChange change) {
        // Does not look at which device was removed, so the loss of any one closes the dialog.
        if (change == DeviceChange::Removed)
            OnCloseClicked(BUTTON_ACTION_CLOSE);
    });
}

void DialogButtonRecognition::OnClose(const std::string& data)
{
    // Otherwise a dialog closed within the first half second could still switch the capture on
    // afterwards.
    _delayedStart.Stop();
    BaseGameDialog::OnClose(data);
}

void DialogButtonRecognition::EnableMapping()
{
    GameInputController::instance()->isEnableUpdate = true;
}

void DialogButtonRecognition::SetActiveButton(bool status)
{
    _btnDone->SetActive(status);
    ControlNavigationHandler::Instance()->SetNewStateName(object());
}

void DialogButtonRecognition::OnButtonClicked()
{
    // The canceller runs first, while the dialog is still open. It is optional.
    if (loadingCancelAction)
        loadingCancelAction("cancel");
    FinishedLoading();
}

} // namespace zarnok
