/*
 * Keeps the two validity flags and the send button they govern; both flags start false, so the
 * button stays off until each field has had a valid edit.
 */
#pragma once

#include "frame/scenes/BaseGameDialog.h"
#include "platform/ui/InputField.h"

namespace zarnok {

/// A message form that nothing opens, and that sends nothing.
class DialogSendMessage final : public BaseGameDialog {
public:
    void Build(ui::Builder ui) override;

private:
    // Refresh dereferences btnSend, so Build must have run by now.
    void Start() override { Refresh(); }
    void OnEmailFieldChange(const std::string& value);
    void OnMessageFieldChange(const std::string& value);
    void OnBtnSendClicked() { OnCloseClicked("true"); }
    void OnBtnCloseClicked() { OnCloseClicked("true"); }
    void Refresh();

    Ref<ui::Button> btnSend;
    bool isEmailValid = false;
    bool isMessageValid = false;
};

} // namespace zarnok
