#pragma once

#include "frame/utility/legacy/vexo/MyVexoBase.h"

// The stock popups. Fill one right after `MyVexoManager::ShowPopup` has returned it.
namespace zarnok {

class MyVexoDialog : public MyVexoPopup {
public:
    using MyVexoPopup::MyVexoPopup;

    void SetContent(std::string_view text) const { SetText("Content", text); }
    void OnVexoEnter() override;

protected:
    /// A tap runs `action`, if there is one, and then hides the popup.
    void SetAction(std::string button, std::function<void()> action)
    {
        _actions[std::move(button)] = std::move(action);
    }
    void SetButton(const std::string& button, std::string_view label, std::function<void()> action);

private:
    std::map<std::string, std::function<void()>> _actions;
};

/// Closes on a tap outside it.
class MyVexoDialogWithoutButtons final : public MyVexoDialog {
public:
    MyVexoDialogWithoutButtons();
};

class MyVexoDialogWith1Button final : public MyVexoDialog {
public:
    MyVexoDialogWith1Button();
    void SetButton(std::string_view label, std::function<void()> action = {});
};

class MyVexoDialogWith2Buttons final : public MyVexoDialog {
public:
    MyVexoDialogWith2Buttons();
    void SetButtonLeft(std::string_view label, std::function<void()> action = {});
    void SetButtonRight(std::string_view label, std::function<void()> action = {});
};

} // namespace zarnok
