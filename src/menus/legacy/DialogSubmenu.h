#pragma once

#include "frame/scenes/BaseGameDialog.h"

namespace zarnok {

enum class HelpCenterWindow;

/// A menu of legal texts and help that nothing opens.
class DialogSubmenu final : public BaseGameDialog {
public:
    void Build(ui::Builder ui) override;

private:
    void OpenPP();
    void OpenTou();
    void OpenHelpCenter();
    void OpenMyTicket();
    void OpenRequest();
    void OpenInterestBaseAds();
    void OpenLicenes() {}
    void OpenDelete() {}

    void ShowPage(const std::string& link);
    void ShowHelpDesk(HelpCenterWindow window);
};

} // namespace zarnok
