#pragma once

#include "saves/flows/DataGameFlow.h"

namespace zarnok {

/// Starts play from a slot. It never completes: the scene changes.
class LoadDataGameFlow final : public DataGameFlow {
public:
    void OnStartFlow(int index) override;
    void OnResetFlow() override { _state = LoadGameFlow::NONE; }
    void UpdateFlow() override;

private:
    enum class LoadGameFlow { NONE, START_LOAD, LOAD };

    void Validate();
    void ContinueSavedGame();

    LoadGameFlow _state = LoadGameFlow::NONE;
    bool _playIsStarting = false;
};

} // namespace zarnok
