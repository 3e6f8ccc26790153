/*
 * Builds and looks up what the control dialogs show about each control: its picture, its name and
 * the question before a reset. `Pages::Build` makes three sets of cards from one helper, and
 * `Pages::Show` leaves one of them active. Names come from localization keys that are put together
 * from a control or an action code.
 */
#include "input/dialogs/ControlsHelp.h"

#include "frame/localization/MyLocalizationManager.h"
#include "frame/theme/Theme.h"
#include "input/touch/ControllerStyle.h"

namespace zarnok::controls_help {
namespace {

constexpr float kPictureSize = 104;

// The last part of each caption's localization key, looked up by control. "MOVE" gives
// "_CONTROLS_FUNCTION_MOVE". The position in the list decides which control gets the word, so the
// order must follow `TouchControl`.
constexpr PerTouchControl<const char*> kFunctions{{"MOVE", "A", "B", "C", "X", "Y", "Z", "C1"}};

ui::Builder Page(ui::Builder parent, std::string name, std::initializer_list<TouchControl> controls)
{
    const auto page = parent.Child(std::move(name)).Row(theme::kSmallGap);
    for (const TouchControl control : controls) {
        const auto card = theme::Plate(page, KeyOf(control)).Grow().Column(theme::kSmallGap, Insets::All(theme::kGap));
        ui::Builder(theme::Picture(card, "Picture", PictureOf(control))).Size(kPictureSize, kPictureSize);
        auto& caption = theme::Label(card, "Function", theme::TextStyle::Caption,
                                     fmt::format("_CONTROLS_FUNCTION_{}", kFunctions[control]));
        caption.color = theme::kText;
        ui::Builder(caption).Height(theme::kIconSize);
    }
    return page;
}

} // namespace

// The pages fill the fields of the struct by position, so their order here must stay that of
// `layout3`, `layout6` and `layoutCombo`.
Pages Pages::Build(ui::Builder parent)
{
    using enum TouchControl;
    return {Page(parent, "Layout3", {DPad, A, B, C}), Page(parent, "Layout6", {DPad, A, B, C, X, Y, Z}),
            Page(parent, "LayoutCombo", {DPad, A, B, C, C1})};
}

void Pages::Show(const Object* page) const
{
    // Compares addresses. A page that is none of the three, null included, hides them all.
    for (Object* candidate : {layout3.get(), layout6.get(), layoutCombo.get()})
        candidate->SetActive(candidate == page);
}

Sprite PictureOf(TouchControl control)
{
    return ControllerStyle::Of(TouchLayout::MODERN).controls[control].idle;
}

std::string FunctionName(std::string_view code)
{
    // Keeps the part between the first and second underscore: "BTN_A" gives "A", and a third part
    // would be dropped. Without an underscore `find` returns npos, which wraps to 0 when 1 is
    // added, so the whole code is kept. REWIND is the one function whose text has a key of its
    // own.
    std::string_view function = code.substr(code.find('_') + 1);
    function = function.substr(0, function.find('_'));
    return LoadKey(function == "REWIND" ? "_REWIND_HEADER" : fmt::format("_CONTROLS_FUNCTION_{}", function));
}

void RowText(ui::Builder row, std::string_view text)
{
    auto& label = theme::Label(row, "Text");
    label.SetText(text);
    label.alignment = ui::TextAnchor::MiddleLeft;
    ui::Builder(label).Grow();
}

void AskToReset(BaseGameDialog::Action onYes)
{
    GameManager::CreateYesNoDialog("DoNotHideParent", LoadKey("_ADVANCED_CONTROL_CONFIRM_RESET_TITLE"),
                                   LoadKey("_ADVANCED_CONTROL_CONFIRM_RESET"), LoadKey("_DIALOG_BUTTON_YES"),
                                   LoadKey("_DIALOG_BUTTON_NO"), std::move(onYes), {}, false, false);
}

} // namespace zarnok::controls_help
