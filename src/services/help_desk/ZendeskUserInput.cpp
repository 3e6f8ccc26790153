/*
 * Asks for the player's name before the help desk opens, and skips the question once a name is
 * stored in the preferences. Init either goes straight on or fills in and shows the prompt; OK
 * stores a checked name and goes on, and Skip closes the help desk. Init has to run before either
 * button works, since it sets the manager that both paths call.
 */
#include "services/help_desk/ZendeskUserInput.h"

#include "frame/localization/CorvaneLocalizationMng.h"
#include "platform/storage/Prefs.h"
#include "services/help_desk/ZendeskConstant.h"
#include "services/help_desk/ZendeskManager.h"

#include <utf8cpp/utf8.h>

namespace zarnok {

bool ZendeskUserInput::ValidateUsername(std::string_view username)
{
    // The conversion throws on malformed UTF-8, so broken text is turned down first. Units are
    // counted, not characters: "Al" has 2 and fails, while two emoji of 2 units each make 4 and
    // pass.
    if (!utf8::is_valid(username.begin(), username.end()))
        return false;
    std::u16string units;
    utf8::utf8to16(username.begin(), username.end(), std::back_inserter(units));
    return units.size() >= 3 && units.size() <= 100;
}

bool ZendeskUserInput::Init(ZendeskManager& zendeskManager)
{
    _zendeskManager = &zendeskManager;
    if (!prefs::GetString(ZendeskConstant::zendesk_username).empty()) {
        OpenHelpCenter();
        return true;
    }
    const std::string label = CorvaneLocalizationMng::GetDirectString("LEGAL_HELP_DESK_NAME");
    _label->SetText(label);
    _inputName->placeholder->SetText(label);
    _btnOk->label->SetText(CorvaneLocalizationMng::GetDirectString("LEGAL_HELP_DESK_CONFIRM"));
    _btnSkip->label->SetText(CorvaneLocalizationMng::GetDirectString("LEGAL_HELP_DESK_SKIP"));
    _messageError->SetText("");
    SetActive(true);
    _inputName->Select();
    return false;
}

void ZendeskUserInput::OnOKclick()
{
    if (!ValidateUsername(_inputName->GetText())) {
        _messageError->SetText(CorvaneLocalizationMng::GetDirectString("LEGAL_HELP_DESK_NAME_ERROR"));
        return;
    }
    prefs::SetString(ZendeskConstant::zendesk_username, _inputName->GetText());
    prefs::Save();
    OpenHelpCenter();
}

void ZendeskUserInput::OnSkipClick()
{
    _zendeskManager->CloseZendesk();
}

void ZendeskUserInput::OpenHelpCenter()
{
    SetActive(false);
    _zendeskManager->ShowZendeskHelp();
}

} // namespace zarnok
