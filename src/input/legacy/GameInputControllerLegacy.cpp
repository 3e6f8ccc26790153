// The part of GameInputController that only the older control-settings window uses.

#include "frame/config/GameSettings.h"
#include "input/GameInputController.h"

namespace zarnok {
namespace {

using enum GameInputController::BUTTON;

// `storedAs` is the key under which SaveInputSettings stores the button's action.
struct DefaultAction {
    GamepadButton button;
    const char* storedAs;
    GameInputController::BUTTON action;
};

// The rows with NONE are needed too: they put their buttons in the table, and SwapButton works
// only on buttons found there.
constexpr DefaultAction kDefaults[] = {
    {GamepadButton::A, "A", BTN_C},
    {GamepadButton::B, "B", BTN_B},
    {GamepadButton::X, "X", BTN_A},
    {GamepadButton::Y, "Y", BTN_START},
    {GamepadButton::RightTrigger, "RightTrigger", BTN_REWIND},
    {GamepadButton::RightBumper, "RightBumper", NONE},
    {GamepadButton::LeftBumper, "LeftBumper", NONE},
    {GamepadButton::LeftTrigger, "LeftTrigger", NONE},
};

// ButtonSettingGroup looks these names up to find their localized texts, so a changed name must
// change there as well. An action that is not listed, such as BTN_START, gets an empty name.
constexpr std::pair<GameInputController::BUTTON, std::string_view> _mapKeyName[] = {
    {BTN_A, "Skill"},   {BTN_B, "Attack"},    {BTN_C, "Jump"},      {BTN_X, "Item 01"},   {BTN_Y, "Item 02"},
    {BTN_Z, "Item 03"}, {BTN_C1, "Combo 01"}, {BTN_C2, "Combo 02"}, {BTN_C3, "Combo 03"},
};

} // namespace

void GameInputController::InitDefaultMapping()
{
    for (const DefaultAction& entry : kDefaults)
        _mapAction[entry.button] = entry.action;
}

void GameInputController::SwapButton(GamepadButton btnA, GamepadButton btnB)
{
    // Both are checked first, because operator[] would add a missing button. From the defaults,
    // swapping A and B gives A BTN_B and B BTN_C.
    if (_mapAction.contains(btnA) && _mapAction.contains(btnB))
        std::swap(_mapAction[btnA], _mapAction[btnB]);
}

std::string_view GameInputController::GetNameBtn(BUTTON btn)
{
    for (const auto& [action, name] : _mapKeyName)
        if (action == btn)
            return name;
    return {};
}

std::string_view GameInputController::GetNameBtnByCtrlType(GamepadButton type) const
{
    return _mapAction.contains(type) ? GetNameBtn(_mapAction.at(type)) : std::string_view();
}

void GameInputController::SaveInputSettings() const
{
    // Every button of kDefaults must be in the table by now, since `at` has no fallback. Actions
    // are stored as numbers, so renumbering BUTTON would change what saved settings mean.
    for (const DefaultAction& entry : kDefaults)
        GameSettings::Data[entry.storedAs] = static_cast<int>(_mapAction.at(entry.button));
    GameSettings::SaveSettings();
}

} // namespace zarnok
