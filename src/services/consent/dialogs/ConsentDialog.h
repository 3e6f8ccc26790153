#pragma once

#include "frame/scenes/BaseGameDialog.h"

namespace zarnok {

/// What the consent dialogs share. Each reports its outcome by closing itself and then calling `closeAction`.
class ConsentDialog : public BaseGameDialog {
protected:
    enum class LegalDocument { TermsOfUse, PrivacyPolicy };
    enum class Viewer { SystemBrowser, InAppPage };

    void Answer(const std::string& result, const std::string& closeData = {});
    /// Offline it offers to try again.
    void OpenDocument(LegalDocument document, Viewer viewer);
    /// For layouts: a link named "BtnTermsOfUse" or "BtnPrivacyPolicy".
    void AddDocumentLink(ui::Builder parent, LegalDocument document, Viewer viewer);

    // The text for this player's region, and for a body also their age class. The string table needs a row such as
    // KEY_GDPR or KEY_MIDAGE_COPPA only where the wording differs from that of KEY.
    static std::string TitleFor(const std::string& key);
    static std::string BodyFor(const std::string& key);
    /// These texts with a blank line between them.
    static std::string Paragraphs(std::initializer_list<std::string> keys);
};

} // namespace zarnok
