#pragma once

#include "platform/input/InputActions.h"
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
    /// An action for each of the keys that type an age, named after the key.
    static std::string KeyboardActions();

    void Awake() override;
    void Update() override;
    void ReadKeyboard();
    void RefreshButtonStatus();
    int EnteredAge() const;

    Ref<ui::Text> ageInput;
    Ref<ui::Button> okButton;
    Ref<ui::Button> deleteButton;
    InputActionAsset _keys{KeyboardActions()};
};

} // namespace zarnok
