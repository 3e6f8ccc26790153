#include "saves/flows/UploadDataGameFlow.h"

#include "backend/AccountManager.h"
#include "frame/GameManager.h"
#include "frame/localization/MyLocalizationManager.h"

namespace zarnok {

void UploadDataGameFlow::OnStartFlow(int index)
{
    DataGameFlow::OnStartFlow(index);
    _state = UploadGameFlow::START_UPLOAD;
}

void UploadDataGameFlow::UpdateFlow()
{
    switch (std::exchange(_state, UploadGameFlow::NONE)) {
    case UploadGameFlow::NONE:
        return;
    case UploadGameFlow::START_UPLOAD:
        return CheckCell(false, [this] { _state = UploadGameFlow::CONFIRM; });
    case UploadGameFlow::CONFIRM:
        return ConfirmReplace([this] { _state = UploadGameFlow::UPLOAD; });
    case UploadGameFlow::UPLOAD:
        return Upload();
    }
}

void UploadDataGameFlow::Upload()
{
    GameManager::FinishLoadingDialog();
    GameManager::mLoadingDialog = GameManager::CreateLoadingDialog("", LoadKey("_DIALOG_SAVING"));
    AccountManager::instance()->UploadLocalSave(Slot(), Bind(this, &UploadDataGameFlow::_OnUploadCompleted));
}

void UploadDataGameFlow::_OnUploadCompleted(bool succeeded)
{
    // After a failure the offline save is still the only copy, so it stays on offer.
    if (succeeded)
        AccountManager::instance()->SetHasLocalSaveForReconnect(false);
    GameManager::FinishLoadingDialog();
    // Another device wrote to the cell meanwhile, and the backend kept its save: the player is asked about it.
    if (!succeeded && AccountManager::instance()->TakeRefusal()) {
        _state = UploadGameFlow::START_UPLOAD;
        return;
    }
    OnCompleteFlow(succeeded);
}

} // namespace zarnok
