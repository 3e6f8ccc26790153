#pragma once

#include "platform/ui/Builder.h"

namespace zarnok {

/// A save's time as a slot shows it, in the device's time zone; `unixTime` in milliseconds since 1970 UTC.
std::string FormatLocalTime(std::int64_t unixTime);

/// The card of one save slot.
class ButtonSaveSlot final : public ui::Button {
public:
    void Build();

    /// A free slot that can be saved into.
    void SetNew();
    /// A slot that holds a save. Greyed, it cannot be pressed.
    void SetEnable() { SetInteractable(true); }
    void SetInteractable(bool pressable);
    /// A free slot with nothing to load.
    void SetEmpty();

    /// `slotIndex` counts from 0, and `saveTime` in milliseconds since 1970 UTC.
    void SetData(int slotIndex, std::int64_t saveTime, bool cheat);

    bool IsCheck() const { return mObjEnable->IsActive() && mObjCheck->IsActive(); }
    void SetCheck(bool checked) { mObjCheck->SetActive(checked); }

private:
    void Show(std::initializer_list<const Object*> parts, bool pressable);

    Ref<Object> mObjNew;
    Ref<Object> mObjEnable;
    Ref<Object> mObjDisable;
    Ref<Object> mObjContent;
    Ref<Object> mObjEmpty;
    Ref<Object> mObjCheck;
    Ref<ui::Text> mTxtGame;
    Ref<ui::Text> mTxtDate;
    Ref<ui::Text> mTxtCheat;
};

} // namespace zarnok
