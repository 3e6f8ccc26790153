/*
 * Remembers that loading has finished, because a close asked for while another dialog is in front
 * may not take effect; `OnBecomeForeground` then asks again.
 */
#include "frame/dialogs/DialogLoading.h"

#include "frame/FeatureHooks.h"
#include "frame/GameManager.h"
#include "frame/localization/MyLocalizationManager.h"

namespace zarnok {

void DialogLoading::OnLoaded(const std::string&)
{
    txtButtonDone->SetText(LoadKey("_DIALOG_BUTTON_CANCEL"));
}

void DialogLoading::OnBecomeForeground()
{
    BaseGameDialog::OnBecomeForeground();
    if (_isFinished)
        OnCloseClicked(NO_SFX);
}

void DialogLoading::FinishedLoading(const std::string& data)
{
    // Set before the close, so the request survives if the dialog is covered.
    _isFinished = true;
    OnCloseClicked(data);
}

void DialogLoading::SetActiveButton(bool status)
{
    txtButtonDone->object().Parent()->SetActive(status);
    hooks::Tell(hooks::stateInFront, object());
}

void DialogLoading::OnButtonClicked()
{
    // The action hears of the cancel before the dialog closes: `customData` "shop" arrives as
    // "cancel - shop".
    if (loadingCancelAction)
        loadingCancelAction("cancel - " + customData);
    GameManager::PlaySfx(SFX_ID::CLOSE);
    FinishedLoading("true");
}

} // namespace zarnok
