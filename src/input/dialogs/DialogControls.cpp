/*
 * Leads from the on-screen controls' help to three further dialogs, each handler opening one of
 * them through GameManager; the handlers are tied to the footer buttons in Build.
 */
#include "input/dialogs/DialogControls.h"

#include "input/dialogs/DialogAdvancedControlSettings.h"
#include "input/dialogs/DialogControlsHandheld.h"
#include "input/dialogs/DialogCustomizeControlInstruction.h"

namespace zarnok {

void DialogControls::OnButtonCustomizeClicked()
{
    GameManager::OpenDialog<DialogAdvancedControlSettings>();
}

void DialogControls::OpenHandheldControllerInstruction()
{
    GameManager::OpenDialog<DialogControlsHandheld>();
}

void DialogControls::OpenCustomizeControlInstruction()
{
    GameManager::OpenDialog<DialogCustomizeControlInstruction>();
}

} // namespace zarnok
