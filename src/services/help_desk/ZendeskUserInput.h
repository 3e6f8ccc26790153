#pragma once

#include "platform/ui/Builder.h"
#include "platform/ui/InputField.h"

namespace zarnok {

class ZendeskManager;

/// Asks once for the name under which the help desk addresses the player.
class ZendeskUserInput final : public Component {
public:
    static ZendeskUserInput& Create(ui::Builder parent);
    /// 3 to 100 UTF-16 units, which is how the service counts.
    static bool ValidateUsername(std::string_view username);

    /// True when a name is stored and the help desk opens at once.
    bool Init(ZendeskManager& zendeskManager);
    void OnOKclick();
    /// Leaves the help desk, and stores no name.
    void OnSkipClick();

private:
    void ValueChange(const std::string& /*value*/) { _messageError->SetText(""); }
    void OpenHelpCenter();

    Ref<ZendeskManager> _zendeskManager;
    Ref<ui::Text> _label;
    Ref<ui::InputField> _inputName;
    Ref<ui::Text> _messageError;
    Ref<ui::Button> _btnOk;
    Ref<ui::Button> _btnSkip;
};

} // namespace zarnok
