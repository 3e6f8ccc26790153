#include "input/legacy/ButtonSettingGroup.h"

#include "input/GameInputController.h"

namespace zarnok {

void ButtonSetting::Awake()
{
    Toggle().onValueChanged.Add(this, [this](bool) { OnChangeValue(); });
}

void ButtonSettingGroup::InitDefault()
{
    const GameInputController* input = GameInputController::instance();
    for (ButtonSetting* row : object().GetAllInChildren<ButtonSetting>()) {
        row->SetIsOn(false);
        row->SetButtonName(input ? input->GetNameBtnByCtrlType(row->ControlType()) : "");
        if (!row->OnChangeValueEvent.HasListeners())
            row->OnChangeValueEvent.Add(this, &ButtonSettingGroup::OnBtnSettingGrpChangeValue);
    }
}

void ButtonSettingGroup::OnBtnSettingGrpChangeValue(ButtonSetting& row)
{
    GameInputController* input = GameInputController::instance();
    const ButtonSetting* first = std::exchange(_LastSelectedButton, nullptr);
    if (!input || !row.IsOn())
        return;
    if (!first || first == &row) {
        _LastSelectedButton = &row;
        return;
    }
    input->SwapButton(first->ControlType(), row.ControlType());
    InitDefault();
}

} // namespace zarnok
