#include "saves/flows/SaveDataGameFlow.h"

#include "backend/AccountManager.h"
#include "frame/GameManager.h"
#include "frame/device/NetworkManager.h"
#include "frame/localization/MyLocalizationManager.h"
#include "frame/startup/DataFolderNotices.h"
#include "platform/Log.h"
#include "platform/storage/DataFolderLock.h"

namespace zarnok {

void SaveDataGameFlow::OnStartFlow(int index)
{
    DataGameFlow::OnStartFlow(index);
    _state = SaveGameFlow::START_SAVE;
}

void SaveDataGameFlow::UpdateFlow()
{
    switch (std::exchange(_state, SaveGameFlow::NONE)) {
    case SaveGameFlow::NONE:
        return;
    case SaveGameFlow::START_SAVE:
        return Validate();
    case SaveGameFlow::CHECK_CELL:
        return CheckCell(true, [this] { _state = SaveGameFlow::CONFIRM; });
    case SaveGameFlow::CONFIRM:
        return AskForSaveConfirmation();
    case SaveGameFlow::SAVE:
        return Save();
    }
}

void SaveDataGameFlow::Validate()
{
    // Where nothing can be kept, the player learns that once, and not after a question or a sign-in that must fail.
    if (const int error = files::DataFolderWriteError()) {
        const datafolder::Notice notice = datafolder::NothingKept(error, LoadKey);
        Warn("{}", notice.line);
        GameManager::CreateConfirmationDialog("", notice.title, notice.text);
        return;
    }
    const auto confirm = [this] { _state = SaveGameFlow::CONFIRM; };
    if (NetworkManager::IsConnect())
        return CheckAccount([this] { _state = SaveGameFlow::CHECK_CELL; });

    GameManager::CreateYesNoDialog("", LoadKey("_DIALOG_TITLE_SAVE_WITHOUT_INTERNET"),
                                   LoadKey("_DIALOG_CONTENT_SAVE_WITHOUT_INTERNET"), LoadKey("_DIALOG_BUTTON_OK"),
                                   LoadKey("_DIALOG_BUTTON_CANCEL"),
                                   Guard([confirm](const std::string&) { confirm(); }));
}

void SaveDataGameFlow::AskForSaveConfirmation()
{
    // Without internet the tapped slot is not written, so there is nothing to ask. The save then follows in this very
    // frame, before the connection can come back.
    if (NetworkManager::IsConnect())
        ConfirmReplace([this] { _state = SaveGameFlow::SAVE; });
    else
        Save();
}

void SaveDataGameFlow::Save()
{
    _dialogLoading = GameManager::CreateLoadingDialog("", LoadKey("_DIALOG_SAVING"));
    AccountManager::instance()->SaveGame(Slot(), Bind(this, &SaveDataGameFlow::_OnSaveCompleted));
}

void SaveDataGameFlow::_OnSaveCompleted(bool succeeded)
{
    if (const auto dialog = std::exchange(_dialogLoading, nullptr))
        dialog->FinishedLoading();
    GameManager::CloseAllLoadingDialogs();
    // Another device wrote to the cell meanwhile, and the backend kept its save: the player is asked about it.
    if (!succeeded && AccountManager::instance()->TakeRefusal()) {
        _state = SaveGameFlow::CHECK_CELL;
        return;
    }
    OnCompleteFlow(succeeded);
}

} // namespace zarnok
