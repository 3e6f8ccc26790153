/*
 * Lets the player swap two button actions by turning on two rows. Each row passes on its toggle's
 * change as an event with itself as the argument; the group remembers the first row and has
 * GameInputController swap on the second. InitDefault then turns the rows off and renames them,
 * ready for another pair.
 */
#include "input/legacy/ButtonSettingGroup.h"

#include "frame/localization/MyLocalizationManager.h"
#include "input/GameInputController.h"

#include <algorithm>

namespace zarnok {
namespace {

// The controller names the console's buttons in English; the ones that play a move have a text in every language.
constexpr std::pair<std::string_view, std::string_view> kShownNames[] = {
    {"Skill", "_CONTROLS_NAME_SKILL"}, {"Attack", "_CONTROLS_NAME_ATTACK"}, {"Jump", "_CONTROLS_NAME_JUMP"}};

// "Jump" becomes its localized text, while a name without a key, such as "Item 01", is shown as it
// is.
std::string ShownName(std::string_view name)
{
    const auto* shown = std::ranges::find(kShownNames, name, &std::pair<std::string_view, std::string_view>::first);
    return shown == std::end(kShownNames) ? std::string(name) : LoadKey(shown->second);
}

} // namespace

void ButtonSetting::Awake()
{
    Toggle().onValueChanged.Add(this, [this](bool) { OnChangeValue(); });
}

void ButtonSettingGroup::InitDefault()
{
    const GameInputController* input = GameInputController::instance();
    for (ButtonSetting* row : object().GetAllInChildren<ButtonSetting>()) {
        row->SetIsOn(false);
        row->SetButtonName(input ? ShownName(input->GetNameBtnByCtrlType(row->ControlType())) : "");
        // InitDefault runs again after each swap; without this check every run would add another
        // handler.
        if (!row->OnChangeValueEvent.HasListeners())
            row->OnChangeValueEvent.Add(this, &ButtonSettingGroup::OnBtnSettingGrpChangeValue);
    }
}

void ButtonSettingGroup::OnBtnSettingGrpChangeValue(ButtonSetting& row)
{
    GameInputController* input = GameInputController::instance();
    // Cleared on every event, so turning a row off also forgets the first choice. Turning on row A
    // stores it, and turning on row B then swaps A with B.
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
