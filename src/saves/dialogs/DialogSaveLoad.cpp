/*
 * Shows the current game's slots and runs a flow on the one that is tapped. The open data selects
 * the flow, a tap hands it the slot index, and `Update` then advances it frame by frame while this
 * dialog is in front. The cards are read afresh from `GameSave` on load, on enable and when a save
 * time changes, and `_isSaveMode` decides how free slots look.
 */
#include "saves/dialogs/DialogSaveLoad.h"

#include "backend/AccountManager.h"
#include "backend/ServicesManager.h"
#include "frame/GameManager.h"
#include "frame/localization/MyLocalizationManager.h"
#include "frame/scenes/SceneController.h"
#include "saves/dialogs/ButtonSaveSlot.h"
#include "saves/flows/LoadDataGameFlow.h"
#include "saves/flows/SaveDataGameFlow.h"
#include "saves/flows/UploadDataGameFlow.h"

namespace zarnok {

void DialogSaveLoad::OnLoaded(const std::string& data)
{
    // An upload also writes into a slot, so it shares the save look: free slots read as new and
    // can be pressed.
    _isSaveMode = data == kSave || data == kUploadLocalSave;
    if (data == kSave) {
        _dataGameFlow = std::make_unique<SaveDataGameFlow>();
        _dataGameFlow->Init(Bind(this, &DialogSaveLoad::_OnSaveCompleted));
    } else if (data == kUploadLocalSave) {
        _dataGameFlow = std::make_unique<UploadDataGameFlow>();
        _dataGameFlow->Init(Bind(this, &DialogSaveLoad::_OnUploadCompleted));
    } else if (data == kLoad) {
        // No `Init` here: without a callback `OnCompleteFlow` does nothing.
        _dataGameFlow = std::make_unique<LoadDataGameFlow>();
    }
    mTitle->SetText(LoadKey(_isSaveMode ? "_SAVE_LOAD_SAVE_TITLE" : "_SAVE_LOAD_LOAD_TITLE"));
    multiLanguageROMInfo->SetActive(false);
    // Has to follow the choice above, as it reads `_isSaveMode` and resets the new flow.
    _RefreshSlots();
}

void DialogSaveLoad::OnEnable()
{
    // Bound to `_RefreshTime` rather than `_RefreshSlots`, so a changed time redraws the cards
    // without resetting a flow that is under way.
    GameSave::Instance().OnSaveUpdateTimeChanged.Add(this, &DialogSaveLoad::_RefreshTime);
    RefreshCloudMode();
    _RefreshSlots();
}

void DialogSaveLoad::OnDisable()
{
    GameSave::Instance().OnSaveUpdateTimeChanged.Remove(this);
}

void DialogSaveLoad::Update()
{
    // A dialog that has been closed lives on while it fades.
    const BaseGameScene* scene = SceneController::CurrentGameScene();
    // The order matters. `WaitIfNeeded` may open a dialog, so it is asked only while this one is
    // in front, and when it returns true the flow rests for this frame.
    if (scene && scene->GetCurrentDialog() == this && !_syncPrompt.WaitIfNeeded() && _dataGameFlow)
        _dataGameFlow->UpdateFlow();
}

void DialogSaveLoad::OnSlotButtonPressed(int slotIndex)
{
    GameManager::PlaySfx(SFX_ID::SELECT);
    if (_dataGameFlow)
        _dataGameFlow->OnStartFlow(slotIndex);
}

void DialogSaveLoad::OnClickCloudMode()
{
    if (!AccountManager::IsAuthenticated()) {
        OnButtonCloseClicked();
        return ServicesManager::instance()->ShowRequiredSignIn();
    }
    AccountManager& account = *AccountManager::instance();
    account.ChooseCloudSave(!account.IsCloudSave());
    RefreshCloudMode();
}

void DialogSaveLoad::OnMultiLanguageInfoButtonPressed()
{
    GameManager::CreateConfirmationDialog("", LoadKey("_MULTI_GAME_VERSION_DETAILS"), false);
}

void DialogSaveLoad::_RefreshSlots()
{
    _RefreshTime();
    // Null until `OnLoaded` has chosen a flow.
    if (_dataGameFlow)
        _dataGameFlow->OnResetFlow();
}

void DialogSaveLoad::_RefreshTime()
{
    GameSave& saves = GameSave::Instance();
    for (int index = 0; index < GameSave::kSlotsPerGame; ++index) {
        // Two numberings meet here: the card is labelled by its index within the game, while
        // `GameSave` is asked by the store's slot number.
        const int slot = GameSave::SlotOfCurrentGame(index);
        ButtonSaveSlot& button = *mListButton[index];
        button.SetData(index, saves.GetSlotModifyTime(slot), saves.GetSlotCheatStatus(slot));
        if (saves.IsExist(slot))
            button.SetEnable();
        else if (_isSaveMode)
            button.SetNew();
        else
            button.SetEmpty();
    }
}

void DialogSaveLoad::RefreshCloudMode()
{
    // The account is asked for its choice only when signed in, so the tick is off for anyone else.
    mCloudModeOn->SetActive(AccountManager::IsAuthenticated() && AccountManager::instance()->IsCloudSave());
}

void DialogSaveLoad::_OnSaveCompleted(bool succeeded)
{
    if (onSaveCompleted)
        onSaveCompleted(succeeded ? "True" : "False");
}

void DialogSaveLoad::_OnUploadCompleted(bool succeeded)
{
    // Runs after a failure too, so the cards show what is now stored and the flow is reset for
    // another tap.
    _RefreshSlots();
    if (!succeeded)
        GameManager::CreateConfirmationDialog("", LoadKey("_DIALOG_TITLE_SAVE_SYNCING_ERROR"),
                                              LoadKey("_DIALOG_CONTENT_SAVE_SYNCING_ERROR"));
}

} // namespace zarnok
