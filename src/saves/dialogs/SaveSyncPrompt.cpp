#include "saves/dialogs/SaveSyncPrompt.h"

#include "backend/AccountManager.h"
#include "frame/GameManager.h"
#include "frame/localization/MyLocalizationManager.h"

namespace zarnok {

bool SaveSyncPrompt::WaitIfNeeded()
{
    AccountManager& account = *AccountManager::instance();
    if (!account.HasSyncToAwait())
        return false;
    account.RegisterSaveSyncingCallback(Bind(this, &SaveSyncPrompt::_OnSaveSyncSuccess),
                                        Bind(this, &SaveSyncPrompt::_OnSaveSyncFail));
    CloseSyncingDialog();
    _dialogSyncing = GameManager::CreateLoadingDialog("", LoadKey("_DIALOG_SAVE_SYNCING"));
    return true;
}

void SaveSyncPrompt::CloseSyncingDialog()
{
    if (const auto dialog = std::exchange(_dialogSyncing, nullptr))
        dialog->FinishedLoading();
}

void SaveSyncPrompt::_OnSaveSyncSuccess()
{
    CloseSyncingDialog();
    _onDone();
}

void SaveSyncPrompt::_OnSaveSyncFail(CloudSaves::ESaveSyncingError error)
{
    CloseSyncingDialog();
    const bool timedOut = error == CloudSaves::ESaveSyncingError::TIMEOUT;
    GameManager::CreateYesNoDialog(
        "", LoadKey(timedOut ? "_DIALOG_TITLE_SAVE_SYNCING_TIMEOUT" : "_DIALOG_TITLE_SAVE_SYNCING_ERROR"),
        LoadKey(timedOut ? "_DIALOG_CONTENT_SAVE_SYNCING_TIMEOUT" : "_DIALOG_CONTENT_SAVE_SYNCING_ERROR"),
        LoadKey("_DIALOG_BUTTON_TRY_AGAIN"), LoadKey("_DIALOG_BUTTON_CONTINUE"),
        Bind(this, &SaveSyncPrompt::_OnClickSyncAgain), Bind(this, &SaveSyncPrompt::OnClickContinue));
}

void SaveSyncPrompt::_OnClickSyncAgain(const std::string&)
{
    AccountManager& account = *AccountManager::instance();
    if (account.ListCloudSaveInfo())
        account.SyncSave(true);
    else
        account.RequestCellList();
    WaitIfNeeded();
}

void SaveSyncPrompt::OnClickContinue(const std::string&)
{
    // Otherwise the slot dialog would at once wait for the same downloads again.
    AccountManager::instance()->SetIsSaveSyncing(false);
    _onDone();
}

} // namespace zarnok
