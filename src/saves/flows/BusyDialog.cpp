/*
 * Opens a loading dialog and closes it again once nothing covers it. Closing is handed to a
 * routine on the dialog itself, so the caller need not wait.
 */
#include "saves/flows/BusyDialog.h"

#include "frame/GameManager.h"
#include "frame/localization/MyLocalizationManager.h"
#include "frame/scenes/SceneController.h"

namespace zarnok {
namespace {

// Takes the reference by value, so the routine has its own copy while it is suspended.
Routine CloseWhenOnTop(Ref<DialogLoading> dialog)
{
    co_await Until([&] { return IsTopDialog(*dialog); });
    dialog->FinishedLoading();
}

} // namespace

DialogLoading* OpenBusyDialog(std::string_view titleKey)
{
    return GameManager::CreateLoadingDialog("", MyLocalizationManager::LoadKey(titleKey));
}

void CloseBusyDialog(Ref<DialogLoading>& dialog)
{
    // Empties the caller's reference at once, though the dialog may stay open for a while; a
    // second call does nothing.
    if (const Ref<DialogLoading> open = std::exchange(dialog, nullptr))
        open->StartLastingRoutine(CloseWhenOnTop(open));
}

bool IsTopDialog(const BaseGameDialog& dialog)
{
    const BaseGameScene* scene = SceneController::CurrentGameScene();
    return scene && scene->GetCurrentDialog() == &dialog;
}

} // namespace zarnok
