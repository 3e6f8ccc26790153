#pragma once

#include "frame/scenes/BaseGameDialog.h"

namespace zarnok {

/// What the consent dialogs share. Each reports its outcome by closing itself and then calling `closeAction`.
class ConsentDialog : public BaseGameDialog {
public:
    // Offline they offer to try again.
    void OnButtonTermsOfUsePressed();
    void OnButtonPrivacyPolicyPressed();

protected:
    /// Where the legal documents open: in the in-app page, or else in the system's browser.
    virtual bool OpensLinksInApp() const { return true; }

    void Answer(const std::string& result, const std::string& closeData = {});
    // For layouts.
    void AddTermsOfUseLink(ui::Builder parent);
    void AddPrivacyPolicyLink(ui::Builder parent);

    // The text for this player's region, and for a body also their age class. The string table needs a row such as
    // KEY_GDPR or KEY_MIDAGE_COPPA only where the wording differs from that of KEY.
    static std::string TitleFor(const std::string& key);
    static std::string BodyFor(const std::string& key);
    /// These texts with a blank line between them.
    static std::string Paragraphs(std::initializer_list<std::string> keys);

private:
    void OpenLink(const std::string& url);
};

} // namespace zarnok
