#pragma once

#include "frame/GameManager.h"
#include "input/touch/TouchLayout.h"

/// What the dialogs about the controls have in common.
namespace zarnok::controls_help {

/// Three pictures of the on-screen controls, each control with its name beneath it. One shows at a time.
struct Pages {
    static Pages Build(ui::Builder parent);
    void Show(const Object* page) const;

    Ref<Object> layout3;
    Ref<Object> layout6;
    Ref<Object> layoutCombo;
};

/// The picture of a control in the modern style.
Sprite PictureOf(TouchControl control);
/// What the action with a code such as "BTN_A" does, in the player's language.
std::string FunctionName(std::string_view code);
/// A label that fills the rest of a row from the left.
void RowText(ui::Builder row, std::string_view text);
/// Asks whether to go back to the defaults, and leaves the asking dialog in view. Only an answer closes it.
void AskToReset(BaseGameDialog::Action onYes);

} // namespace zarnok::controls_help
