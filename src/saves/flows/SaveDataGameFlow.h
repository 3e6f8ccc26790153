#pragma once

#include "saves/flows/DataGameFlow.h"

namespace zarnok {

class DialogLoading;

/// Saves the running game into a slot, or without internet into the offline slot.
class SaveDataGameFlow final : public DataGameFlow {
public:
    void OnStartFlow(int index) override;
    void OnResetFlow() override { _state = SaveGameFlow::NONE; }
    void UpdateFlow() override;

private:
    enum class SaveGameFlow { NONE, START_SAVE, CHECK_CELL, CONFIRM, SAVE };

    void Validate();
    void AskForSaveConfirmation();
    void Save();
    void _OnSaveCompleted(bool succeeded);

    SaveGameFlow _state = SaveGameFlow::NONE;
    Ref<DialogLoading> _dialogLoading;
};

} // namespace zarnok
