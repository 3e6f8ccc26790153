/*
 * Holds the player back until the cloud synchronisation has ended, then reports saves that were
 * kept aside and runs `_onDone`. `WaitIfNeeded` is the way in. Success leads directly to
 * `Proceed`; failure first asks, and trying again returns to `WaitIfNeeded` while continuing also
 * ends in `Proceed`.
 */
#include "saves/dialogs/SaveSyncPrompt.h"

#include "backend/AccountManager.h"
#include "frame/GameManager.h"
#include "frame/localization/MyLocalizationManager.h"
#include "platform/codec/Strings.h"
#include "saves/dialogs/ButtonSaveSlot.h"

#include <fmt/ranges.h>

namespace zarnok {

bool SaveSyncPrompt::WaitIfNeeded()
{
    AccountManager& account = *AccountManager::instance();
    if (!account.HasSyncToAwait()) {
        // Nothing to wait for, but perhaps something to tell. `Proceed` then calls `_onDone`
        // itself, so the result is true and the caller must not go on by itself.
        if (!account.HasKeptAside())
            return false;
        Proceed();
        return true;
    }
    account.RegisterSaveSyncingCallback(Bind(this, &SaveSyncPrompt::_OnSaveSyncSuccess),
                                        Bind(this, &SaveSyncPrompt::_OnSaveSyncFail));
    // Drops the loading dialog of an earlier wait, so that the prompt holds one at most.
    CloseSyncingDialog();
    _dialogSyncing = GameManager::CreateLoadingDialog("", LoadKey("_DIALOG_SAVE_SYNCING"));
    return true;
}

void SaveSyncPrompt::CloseSyncingDialog()
{
    // The member is emptied before the dialog is told to finish, so a further call finds null and
    // does nothing.
    if (const auto dialog = std::exchange(_dialogSyncing, nullptr))
        dialog->FinishedLoading();
}

void SaveSyncPrompt::Proceed()
{
    // Its button goes on when it is closed.
    if (_notice)
        return;
    const std::vector<CloudSaves::KeptAside> kept = AccountManager::instance()->KeptAsideSaves();
    // The usual end of a synchronisation without conflicts: no notice, straight on.
    if (kept.empty())
        return _onDone();
    std::vector<std::string> lines;
    lines.reserve(kept.size());
    // Slot numbers run on across games, and the remainder brings them back to one game. With three
    // slots per game, slot 7 gives 7 % 3 + 1 = 2, the second card.
    for (const CloudSaves::KeptAside& save : kept)
        lines.push_back(strings::Format(LoadKey("_DIALOG_CONTENT_SAVE_KEPT_ASIDE"),
                                        save.slot % GameSave::kSlotsPerGame + 1, FormatLocalTime(save.keptAt)));
    // Until the player closes it, the notice stays on disk: a quit while it is shown brings it back at the next start.
    _notice = GameManager::CreateConfirmationDialog(
        "", LoadKey("_DIALOG_TITLE_SAVE_OTHER_DEVICE"), fmt::format("{}", fmt::join(lines, "\n")),
        [kept, done = Guard([this](const std::string&) { _onDone(); })](const std::string& data) mutable {
            // Passes the list captured when the notice was made, so a save kept aside since then
            // is not marked as read. It stands outside the `Guard`, which wraps just the part that
            // uses `this`.
            AccountManager::instance()->ReadKeptAside(kept);
            done(data);
        });
}

void SaveSyncPrompt::_OnSaveSyncSuccess()
{
    // The loading dialog goes first, since `Proceed` may open the notice or the next dialog.
    CloseSyncingDialog();
    Proceed();
}

void SaveSyncPrompt::_OnSaveSyncFail(CloudSaves::ESaveSyncingError error)
{
    CloseSyncingDialog();
    // Every error but a timeout gets the general text.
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
    // Registers the callbacks again and puts the loading dialog back up for the new attempt.
    WaitIfNeeded();
}

void SaveSyncPrompt::OnClickContinue(const std::string&)
{
    // Otherwise the slot dialog would at once wait for the same downloads again.
    AccountManager::instance()->SetIsSaveSyncing(false);
    // Even after a failure, saves already kept aside are reported before `_onDone` runs.
    Proceed();
}

} // namespace zarnok
