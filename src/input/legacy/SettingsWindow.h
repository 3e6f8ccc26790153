#pragma once

#include "frame/scenes/BaseGameDialog.h"

namespace zarnok {

/// The older control settings: they edit a table of `GameInputController` that play does not read.
class ControlSettingsWindow final : public Component {
public:
    void Build(ui::Builder ui);
    /// Stores the table.
    void OnClickClose();
};

/// The older settings, whose one entry opens a `ControlSettingsWindow`.
class SettingsWindow final : public BaseGameDialog {
public:
    void Build(ui::Builder ui) override;
    void OnClickControlSetting();
};

} // namespace zarnok
