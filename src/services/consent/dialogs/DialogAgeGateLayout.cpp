/*
 * Builds the age dialog: a row with the typed age and a delete button, a grid of digit keys below
 * it, and OK in the footer. The references set here are the ones `Awake` writes to and the
 * handlers read, so they must be set before either runs.
 */
#include "frame/theme/DialogPanel.h"
#include "services/consent/dialogs/DialogAgeGate.h"

namespace zarnok {

void DialogAgeGate::Build(ui::Builder ui)
{
    constexpr Vec2 kKey{95, 80};
    constexpr float kAgeSize = 56;

    theme::DialogPanel panel(ui, theme::DialogPanel::kNarrow);
    panel.Header("_AGE_GATE_TITLE");
    theme::Label(panel.Body(), "Hint", theme::TextStyle::Caption, "_AGE_GATE_HINT");

    const auto entry = panel.Body().Child("Entry").Row(theme::kGap).Height(kKey.y);
    // Ten keys on a grid of five share the size that also sets the height of the entry row.
    const auto keypad = panel.Body().Child("Keypad").Grid(5, kKey, {theme::kGap, theme::kGap});
    const auto display = theme::Plate(entry, "Display", theme::kNight).Grow();
    ageInput = &theme::Label(display, "Age", theme::TextStyle::Title);
    ageInput->fontSize = kAgeSize;
    ageInput->color = theme::kGold;
    ui::Builder(*ageInput).Stretch();
    deleteButton = &theme::IconButton(entry, "BtnDelete", theme::IconSprite("trash"), theme::ButtonStyle::Red, kKey.y)
                        .OnClick(this, &DialogAgeGate::ClearValueFromInputField);

    for (const char digit : std::string_view("1234567890")) {
        // The digit is bound to the click, so one handler serves all ten keys.
        auto& key = theme::Button(keypad, fmt::format("Btn{}", digit))
                        .OnClick(this, &DialogAgeGate::AddValueToInputField, digit);
        key.label->SetText(std::string(1, digit));
    }
    okButton = &panel.FooterButton("BtnOK", "_DIALOG_BUTTON_OK").OnClick(this, &DialogAgeGate::SubmitAge);
}

} // namespace zarnok
