#pragma once

#include "services/consent/dialogs/ConsentDialog.h"

namespace zarnok {

/// Asks the player's age on a keypad of two digits.
class DialogAgeGate final : public ConsentDialog {
public:
    void Build(ui::Builder ui) override;

    void AddValueToInputField(char digit);
    void ClearValueFromInputField();
    void SubmitAge();

private:
    void Awake() override;
    void Update() override;
    void ReadKeyboard();
    void RefreshButtonStatus();
    int EnteredAge() const;

    Ref<ui::Text> ageInput;
    Ref<ui::Button> okButton;
    Ref<ui::Button> deleteButton;
};

} // namespace zarnok
