#pragma once

#include "input/GamepadButton.h"
#include "platform/ui/Selectable.h"

namespace zarnok {

/// A row for one pad button. Its object carries a toggle, whose label names the button's action.
class ButtonSetting final : public Component {
public:
    explicit ButtonSetting(GamepadButton controlType) : _ControlType(controlType) {}

    Event<ButtonSetting&> OnChangeValueEvent;

    GamepadButton ControlType() const { return _ControlType; }
    const std::string& ButtonName() const { return Toggle().label->GetText(); }
    void SetButtonName(std::string_view name) const { Toggle().label->SetText(name); }
    bool IsOn() const { return Toggle().IsOn(); }
    /// Raises no event.
    void SetIsOn(bool on) const { Toggle().SetOnWithoutNotify(on); }
    void OnChangeValue() { OnChangeValueEvent(*this); }

private:
    void Awake() override;
    ui::Toggle& Toggle() const { return *object().Get<ui::Toggle>(); }

    GamepadButton _ControlType;
};

/// Swaps the actions of any two of the rows below its object that the player selects.
class ButtonSettingGroup final : public Component {
public:
    void OnBtnSettingGrpChangeValue(ButtonSetting& row);

private:
    void Start() override { InitDefault(); }
    void InitDefault();

    Ref<ButtonSetting> _LastSelectedButton;
};

} // namespace zarnok
