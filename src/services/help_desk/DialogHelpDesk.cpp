#include "services/help_desk/DialogHelpDesk.h"

#include "input/navigation/BackKey.h"
#include "services/help_desk/ZendeskManager.h"

namespace zarnok {

void DialogHelpDesk::ShowWaiting()
{
    _waiting->SetActive(true);
    _host->SetActive(false);
}

Object& DialogHelpDesk::ShowHost()
{
    _waiting->SetActive(false);
    _host->SetActive(true);
    return *_host;
}

void DialogHelpDesk::Leave()
{
    if (std::exchange(onLeave, nullptr))
        OnCloseClicked(BUTTON_ACTION_CLOSE);
}

void DialogHelpDesk::OnClose(const std::string& data)
{
    BaseGameDialog::OnClose(data);
    ReportLeaving();
}

void DialogHelpDesk::ReportLeaving()
{
    if (const auto report = std::exchange(onLeave, nullptr))
        report();
}

// The back key steps back through the help desk's pages, so the scene must not close the dialog with it.
void DialogHelpDesk::OnUpdateDialog()
{
    if (onLeave && IsForeground() && EventSystemV2::Actions().Cancel.WasPerformedThisFrame() && !EndTypingOnBackKey())
        ZendeskManager::instance()->GoBack();
}

} // namespace zarnok
