/*
 * Lets the player bind gamepad buttons to actions, with a primary and a secondary slot for each.
 * Pressing a slot opens the capture dialog and puts `GameInputController` into binding mode;
 * `ApplyNewControllerButton` then takes the button and ends that mode. Edits go straight into the
 * shared `ActiveController::mappingData`, so closing always reloads the table, and only Confirm
 * saves it. `_activeSlot` is set exactly while a capture is under way.
 */
#include "input/dialogs/DialogControllerMapping.h"

#include "frame/localization/MyLocalizationManager.h"
#include "input/GameInputController.h"
#include "input/dialogs/DialogButtonRecognition.h"
#include "input/dialogs/DialogCustomizeControlInstruction.h"
#include "input/gamepad/ActiveController.h"
#include "input/navigation/EventSystemV2.h"
#include "platform/Log.h"
#include "platform/codec/Strings.h"
#include "platform/ui/EventSystem.h"

namespace zarnok {
namespace {

// Yellow marks a bound slot, grey an empty one whose partner is bound, and red both slots of an
// action that has no button at all.
constexpr Color kBound{1, 235 / 255.0f, 4 / 255.0f};
constexpr Color kSpare{0.5f, 0.5f, 0.5f};
constexpr Color kMissing{1, 0, 0};

void ShowError(std::string_view contentKey)
{
    GameManager::CreateConfirmationDialog("", LoadKey("_CONTROL_REMAP_ERROR"), LoadKey(contentKey));
}

} // namespace

void DialogControllerMapping::OnEnable()
{
    canBeClosedIndirectly = false;
    ActiveController::isInMappingMode = true;
    RefreshDisplayedButtonMapping();
}

void DialogControllerMapping::OnDisable()
{
    ActiveController::isInMappingMode = false;
}

void DialogControllerMapping::OnBecomeForeground()
{
    BaseGameDialog::OnBecomeForeground();
    ActiveButton(true);
    // The exchange clears the field, so the focus is put back once after a capture. Coming back
    // from another dialog, such as the reset question, leaves the selection alone.
    if (Object* focus = std::exchange(_focusBeforeCapture, nullptr))
        ui::EventSystem::SetSelected(focus);
}

void DialogControllerMapping::OnBecomeBackground()
{
    BaseGameDialog::OnBecomeBackground();
    ActiveButton(false);
}

void DialogControllerMapping::OnClose(const std::string& data)
{
    // Runs after a successful Confirm as well, where loading brings back the table that was just
    // saved.
    RevertChanges();
    BaseGameDialog::OnClose(data);
}

void DialogControllerMapping::RevertChanges()
{
    ActiveController::LoadMappingData();
    // The on-screen controls depend on the fixed table, so the player's own waits until a gamepad is in use.
    GameInputController::instance()->SetButtonMapping(GameInputController::IsTouchMode());
}

// The cells copy names out of the table and do not follow it, so each change to the table has to
// be followed by this call.
void DialogControllerMapping::RefreshDisplayedButtonMapping() const
{
    std::ranges::for_each(buttonMappingList, SetKeyMap);
}

void DialogControllerMapping::SetKeyMap(const ButtonMappingCell& cell)
{
    const ButtonMapping::Entry& entry = ActiveController::mappingData[cell.code];
    const std::string_view primary = entry.Name(ButtonMapping::kPrimary);
    const std::string_view secondary = entry.Name(ButtonMapping::kSecondary);
    // Equal names are taken to mean that both slots are unbound. With one button bound, the names
    // differ and the empty slot turns grey instead of red.
    const Color unbound = primary == secondary ? kMissing : kSpare;
    for (const auto& [slot, name] : {std::pair(cell.primaryKey, primary), std::pair(cell.secondaryKey, secondary)}) {
        slot->label->SetText(name);
        slot->label->color = name == ButtonMapping::kUnbound ? unbound : kBound;
    }
}

void DialogControllerMapping::OnBindButtonPressed(const std::string& code, int column)
{
    // Remembered before the capture dialog opens, since that dialog may move the selection.
    _focusBeforeCapture = ui::EventSystem::Selected();
    dialogBtnRecognition = GameManager::OpenDialog<DialogButtonRecognition>("showbuttondelay=10");
    // Nothing has been switched yet at this point, so there is no binding mode to undo.
    if (!dialogBtnRecognition)
        return;
    const std::string action = fmt::format("\n<color=yellow>\"{}\"</color>", controls_help::FunctionName(code));
    dialogBtnRecognition->txtTitle->SetText(strings::Format(LoadKey("_CONTROL_REMAP_BIND_KEY"), action));
    // However it closes: a capture that went on would leave the menus deaf.
    dialogBtnRecognition->onCloseEvent.Add(this, [this](const std::string&) { DisableMappingMode(); });
    // Set before the mode is enabled: `DisableMappingMode` does nothing without a slot, and the
    // menu actions would then stay disabled.
    _activeSlot = {code, column};
    EnableMappingMode();
}

void DialogControllerMapping::EnableMappingMode()
{
    // Keeps the press that is being captured from also moving through the menus or confirming
    // something.
    EventSystemV2::Actions().Disable();
    GameInputController& input = *GameInputController::instance();
    input.isKeyBindingEnabled = true;
    input.dialogControllerMapping = this;
    // Until the capture dialog says that the wait begins.
    input.isEnableUpdate = false;
}

void DialogControllerMapping::DisableMappingMode()
{
    // A capture can end twice, by a button and then by the close of its dialog. The first call
    // empties the slot, and the second returns here without enabling the actions again.
    if (!std::exchange(_activeSlot, std::nullopt))
        return;
    EventSystemV2::Actions().Enable();
    // The controller may already be gone, in which case there are no flags left to clear.
    if (auto* input = GameInputController::instance())
        input->isKeyBindingEnabled = input->isEnableUpdate = false;
}

void DialogControllerMapping::ApplyNewControllerButton(const std::string& buttonName)
{
    // A button that arrives after the capture has ended is ignored.
    if (!_activeSlot)
        return;
    // Has to come before `DisableMappingMode`, which clears the slot that is read here. Closing
    // the capture dialog comes last, so its close event finds the mode already ended.
    ActiveController::mappingData.Bind(_activeSlot->code, _activeSlot->column, buttonName, _useSecondaryButtonMap);
    RefreshDisplayedButtonMapping();
    DisableMappingMode();
    if (dialogBtnRecognition)
        dialogBtnRecognition->OnCloseClicked("");
}

bool DialogControllerMapping::ValidateBindingSetting()
{
    return ActiveController::mappingData.IsComplete();
}

void DialogControllerMapping::OnConfirmButtonPressed()
{
    // An incomplete table is never written. The dialog stays open with the missing actions in red.
    if (!ValidateBindingSetting())
        return ShowError("_CONTROL_REMAP_ERROR_KEY_UNBINDED");
    const files::Written saved = ActiveController::SaveMappingData();
    // A result that tests false is logged, but `Done()` alone decides whether the player sees an
    // error and the dialog stays open.
    if (!saved)
        Warn("{}", saved.error().message);
    if (!saved.Done())
        return ShowError("_CONTROL_REMAP_ERROR_WRITE");
    files::Told(saved.outcome());
    OnCloseClicked("");
}

void DialogControllerMapping::OnResetButtonPressed()
{
    controls_help::AskToReset(Guard([this](const std::string&) { ResetMapping(); }));
}

void DialogControllerMapping::ResetMapping() const
{
    ActiveController::LoadMappingData(true);
    RefreshDisplayedButtonMapping();
}

void DialogControllerMapping::OpenCustomiseControlGuide()
{
    GameManager::OpenDialog<DialogCustomizeControlInstruction>();
}

} // namespace zarnok
