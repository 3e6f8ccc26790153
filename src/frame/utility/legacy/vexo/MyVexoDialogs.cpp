/*
 * Makes the named buttons of a stock popup run an optional action and then hide it. Constructors
 * enter the button names with empty actions, the caller may replace these once ShowPopup returns,
 * and the enter step wires a handler for each name in the map.
 */
#include "frame/utility/legacy/vexo/MyVexoDialogs.h"

namespace zarnok {

void MyVexoDialog::OnVexoEnter()
{
    MyVexoPopup::OnVexoEnter();
    for (const auto& entry : _actions) {
        OnClick(entry.first, [this, button = entry.first] {
            // The action may show a popup of this kind, which replaces this one.
            const Ref<MyVexoDialog> self = this;
            // Looked up at the tap, so an action set after entering still counts. It is a copy, so
            // it outlives the map if running it destroys the dialog.
            if (const auto action = _actions[button])
                action();
            if (self)
                Hide();
        });
    }
}

void MyVexoDialog::SetButton(const std::string& button, std::string_view label, std::function<void()> action)
{
    SetText(button, label);
    SetAction(button, std::move(action));
}

MyVexoDialogWithoutButtons::MyVexoDialogWithoutButtons()
    : MyVexoDialog(EPopupID::DialogWithoutButtons, "DialogWithoutButtonsPopup")
{
    // Even an empty entry is needed: the enter step wires just the names it finds in the map.
    SetAction("Dim", {});
}

MyVexoDialogWith1Button::MyVexoDialogWith1Button() : MyVexoDialog(EPopupID::DialogWith1Button, "DialogWith1ButtonPopup")
{
    SetAction("Button", {});
}

void MyVexoDialogWith1Button::SetButton(std::string_view label, std::function<void()> action)
{
    MyVexoDialog::SetButton("Button", label, std::move(action));
}

MyVexoDialogWith2Buttons::MyVexoDialogWith2Buttons()
    : MyVexoDialog(EPopupID::DialogWith2Buttons, "DialogWith2ButtonsPopup")
{
    SetAction("ButtonLeft", {});
    SetAction("ButtonRight", {});
}

void MyVexoDialogWith2Buttons::SetButtonLeft(std::string_view label, std::function<void()> action)
{
    SetButton("ButtonLeft", label, std::move(action));
}

void MyVexoDialogWith2Buttons::SetButtonRight(std::string_view label, std::function<void()> action)
{
    SetButton("ButtonRight", label, std::move(action));
}

} // namespace zarnok
