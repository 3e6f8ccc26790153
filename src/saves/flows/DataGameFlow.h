#pragma once

#include "platform/scene/Ref.h"
#include "saves/cloud/CloudSaves.h"

#include <string>

namespace zarnok {

class DialogLoading;

/// What happens after a tap on a slot. A flow is a state machine that its dialog polls: handlers only record the next
/// state, so that no step runs while another dialog is still in front.
class DataGameFlow : public Tracked {
public:
    using CBOnComplete = std::function<void(bool succeeded)>;

    void Init(CBOnComplete onComplete) { _cbOnComplete = std::move(onComplete); }

    /// `index` counts within the current game, from 0.
    virtual void OnStartFlow(int index)
    {
        _curSlotIndex = index;
        _cellCheck = {};
    }
    virtual void OnResetFlow() {}
    /// Performs the recorded state, once.
    virtual void UpdateFlow() = 0;

protected:
    void OnCompleteFlow(bool succeeded) const;
    /// The tapped slot's number in the save store.
    int Slot() const;

    // Each calls `next` if the player may go on, at once or later, and otherwise leaves the flow idle.

    /// A child needs no account. Anyone else must be signed in, with a token that is still valid.
    void CheckAccount(std::function<void()> next);
    /// Asks only if the slot holds a save.
    void ConfirmOverwrite(std::function<void()> next);

    /// Looks at the cloud's copy of the slot that the save would go to, `Slot()` or with `lowestFree` the lowest free
    /// one up to it, and then calls `onChecked`. When that cannot be done the flow fails: nothing may be replaced.
    void CheckCell(bool lowestFree, std::function<void()> onChecked);
    /// After `CheckCell`: asks whether to replace the save that another device has put in the slot's cell, or else
    /// as `ConfirmOverwrite`. A no leaves the player to pick another slot or none.
    void ConfirmReplace(std::function<void()> next);

private:
    CBOnComplete _cbOnComplete;
    int _curSlotIndex = 0;
    CloudSaves::CellCheck _cellCheck;
    bool _checking = false;
    Ref<DialogLoading> _dialogChecking;
};

} // namespace zarnok
