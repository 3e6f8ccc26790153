/*
 * Fills in the gamepad help each time it is enabled, reading the current mapping and writing the
 * primary button's name into the labels that Build collected, and opens the remap dialog on
 * request.
 */
#include "input/dialogs/DialogControlsHandheld.h"

#include "frame/GameManager.h"
#include "frame/localization/MyLocalizationManager.h"
#include "input/dialogs/DialogControllerMapping.h"
#include "input/gamepad/ActiveController.h"
#include "platform/codec/Strings.h"

namespace zarnok {

void DialogControlsHandheld::OnEnable()
{
    // The second row starts hidden on each showing, until SetButtonLayout is called with 6.
    secondLine->SetActive(false);

    // Here, and not once, because the remap dialog comes back to this one.
    ButtonMapping mapping = ActiveController::mappingData;
    for (const auto& [code, label] : _buttonNames)
        label->SetText(mapping[code].Name(ButtonMapping::kPrimary));
    _txtHold->SetText(
        strings::Format(LoadKey("_CONTROLS_GAMEPAD_HOLD"), mapping["BTN_START"].Name(ButtonMapping::kPrimary)));
}

void DialogControlsHandheld::OnCustomizeButtonClicked()
{
    GameManager::OpenDialog<DialogControllerMapping>();
}

} // namespace zarnok
