#pragma once

#include "frame/scenes/BaseGameDialog.h"

namespace zarnok {

/// The help centre as a web page. The app uses `ZendeskManager` instead.
class DialogCustomerSupport final : public BaseGameDialog {
public:
    void Build(ui::Builder ui) override;
    /// Also the retry callback of the no-internet dialog, whose verdict it does not trust.
    void OnClickHelpCenter(bool isConnected);

private:
    void ActionOnGUI();
    void BuildCreateRequestButton(ui::Builder overlay);

    Ref<ui::Button> _btnCreateRequest;
};

} // namespace zarnok
