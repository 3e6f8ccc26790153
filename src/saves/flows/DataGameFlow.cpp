/*
 * Supplies the checks that the flows share, each taking the next step as a function and calling it
 * once the player may go on. They work on the tapped slot in `_curSlotIndex` and on `_cellCheck`,
 * which `CheckCell` fills and `ConfirmReplace` reads, so those two have to run in that order.
 * Where a check ends without calling the next step, the player has to tap again.
 */
#include "saves/flows/DataGameFlow.h"

#include "backend/AccountManager.h"
#include "backend/ServicesManager.h"
#include "frame/GameManager.h"
#include "frame/localization/MyLocalizationManager.h"
#include "platform/codec/Strings.h"
#include "saves/dialogs/ButtonSaveSlot.h"

namespace zarnok {

void DataGameFlow::OnCompleteFlow(bool succeeded) const
{
    // A flow without `Init` has no callback, and calling an empty `std::function` would throw.
    if (_cbOnComplete)
        _cbOnComplete(succeeded);
}

int DataGameFlow::Slot() const
{
    return GameSave::SlotOfCurrentGame(_curSlotIndex);
}

void DataGameFlow::CheckAccount(std::function<void()> next)
{
    if (AccountManager::IsUnderage())
        return next();
    ServicesManager* services = ServicesManager::instance();
    if (!AccountManager::IsAuthenticated())
        return services->ShowRequiredSignIn();

    // The answer may come later, so `next` is moved into the callback. With a token that is no
    // longer valid, signing in starts and `next` is dropped.
    ServicesManager::isAccessTokenValid(Guard([services, next = std::move(next)](bool valid) {
        if (valid)
            next();
        else
            services->SignIn(Bind(services, &ServicesManager::SelfSignInCallBack), true);
    }));
}

void DataGameFlow::ConfirmOverwrite(std::function<void()> next)
{
    if (!AccountManager::instance()->IsSlotTaken(Slot()))
        return next();

    // The dialog data carries the index from 0 and the text counts from 1: the first slot is "0"
    // in the data and 1 on screen.
    Dialog2Buttons* question = GameManager::CreateYesNoDialog(
        json::Write({{"slot", std::to_string(_curSlotIndex)}}), LoadKey("_DIALOG_TITLE_SAVE_CONFIRMATION"),
        strings::Format(LoadKey("_DIALOG_CONTENT_SAVE_CONFIRMATION"), _curSlotIndex + 1),
        LoadKey("_DIALOG_BUTTON_SAVE"), LoadKey("_DIALOG_BUTTON_CANCEL"),
        Guard([next = std::move(next)](const std::string&) { next(); }));
    if (question)
        question->forceCloseAllDialogsWhenClose = false;
}

void DataGameFlow::CheckCell(bool lowestFree, std::function<void()> onChecked)
{
    // Set before the call, because the callback can run inside it and clear the flag. Setting it
    // afterwards would open a loading dialog that nothing closes.
    _checking = true;
    AccountManager::instance()->CheckCell(
        Slot(), lowestFree, Guard([this, onChecked = std::move(onChecked)](const CloudSaves::CellCheck& check) {
            _checking = false;
            // Null when the answer came at once, before a dialog was opened.
            if (const auto dialog = std::exchange(_dialogChecking, nullptr))
                dialog->FinishedLoading();
            // Stored before `onChecked`, which may lead to `ConfirmReplace`.
            _cellCheck = check;
            if (check.outcome == CloudSaves::CellCheck::Outcome::Failed)
                return OnCompleteFlow(false);
            onChecked();
        }));
    // Without cells to look at the answer is there at once, and there is nothing to wait for.
    if (_checking)
        _dialogChecking = GameManager::CreateLoadingDialog("", LoadKey("_DIALOG_SAVE_SYNCING"));
}

void DataGameFlow::ConfirmReplace(std::function<void()> next)
{
    // Without a change by another device, the ordinary question is enough, and that one is skipped
    // for a free slot.
    if (_cellCheck.outcome != CloudSaves::CellCheck::Outcome::Changed)
        return ConfirmOverwrite(std::move(next));

    // Uses the slot that was checked, not `Slot()`, as `lowestFree` may have led to another. If
    // the game's first slot is 6 and 7 was checked, the index is 1 and the player reads 2.
    const int index = _cellCheck.slot - GameSave::SlotOfCurrentGame(0);
    // Without a known time a question mark is shown, where formatting 0 would give a date around
    // the start of 1970.
    const std::string when = _cellCheck.savedAt > 0 ? FormatLocalTime(_cellCheck.savedAt) : "?";
    Dialog2Buttons* question = GameManager::CreateYesNoDialog(
        json::Write({{"slot", std::to_string(index)}}), LoadKey("_DIALOG_TITLE_SAVE_OTHER_DEVICE"),
        strings::Format(LoadKey("_DIALOG_CONTENT_SAVE_OTHER_DEVICE"), index + 1, when),
        LoadKey("_DIALOG_BUTTON_REPLACE"), LoadKey("_DIALOG_BUTTON_KEEP"),
        Guard([this, next = std::move(next)](const std::string&) {
            // Recorded before `next`, and with the checksum from the check, so the consent names
            // the very copy the player was asked about.
            AccountManager::instance()->AgreeToReplace(_cellCheck.slot, _cellCheck.checksum);
            next();
        }),
        // Kept, the other device's save is also the slot's here, as the next sign-in would make it anyway.
        Guard([this](const std::string&) { AccountManager::instance()->TakeCloudCopy(_cellCheck.slot); }));
    if (question)
        question->forceCloseAllDialogsWhenClose = false;
}

} // namespace zarnok
