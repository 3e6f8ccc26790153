#pragma once

#include "frame/scenes/BaseGameDialog.h"
#include "services/help_desk/ZendeskUserInput.h"

namespace zarnok {

/// The frame around the help desk. It holds the name prompt, then a spinner, then the SDK's view.
class DialogHelpDesk final : public BaseGameDialog {
public:
    /// Runs once when the dialog goes, whatever closes it; not after `Leave`.
    std::function<void()> onLeave;

    void Build(ui::Builder ui) override;
    void OnClose(const std::string& data) override;

    ZendeskUserInput& UserInput() const { return *_userInput; }
    void ShowWaiting();
    /// The empty object for the SDK's view.
    Object& ShowHost();
    void Leave();

private:
    void OnUpdateDialog() override;
    void OnDestroy() override { ReportLeaving(); }
    void ReportLeaving();

    Ref<ZendeskUserInput> _userInput;
    Ref<Object> _waiting;
    Ref<Object> _host;
};

} // namespace zarnok
