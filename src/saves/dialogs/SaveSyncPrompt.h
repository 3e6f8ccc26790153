#pragma once

#include "saves/cloud/CloudSaves.h"

namespace zarnok {

class DialogConfirmation;
class DialogLoading;

/// Makes the player wait for the cloud synchronisation, and after a failure offers to try again or to continue.
class SaveSyncPrompt final : public Tracked {
public:
    /// `onDone` runs after a success, and when the player chooses to continue.
    explicit SaveSyncPrompt(std::function<void()> onDone) : _onDone(std::move(onDone)) {}

    /// False when there is nothing to wait for, nor to tell.
    bool WaitIfNeeded();

private:
    void CloseSyncingDialog();
    /// Tells of each save made here that gave way to another device's, and when, and then goes on.
    void Proceed();
    void _OnSaveSyncSuccess();
    void _OnSaveSyncFail(CloudSaves::ESaveSyncingError error);
    void _OnClickSyncAgain(const std::string& data);
    void OnClickContinue(const std::string& data);

    std::function<void()> _onDone;
    Ref<DialogLoading> _dialogSyncing;
    Ref<DialogConfirmation> _notice;
};

} // namespace zarnok
