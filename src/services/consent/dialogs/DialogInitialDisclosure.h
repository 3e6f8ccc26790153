#pragma once

#include "services/consent/dialogs/ConsentDialog.h"

namespace zarnok {

/// Says what data the game collects, and links to the legal documents.
class DialogInitialDisclosure final : public ConsentDialog {
public:
    void Build(ui::Builder ui) override;

    void OnButtonOKPressed() { Answer(""); }

private:
    void Awake() override;
    bool OpensLinksInApp() const override { return false; }

    Ref<ui::Text> content;
};

} // namespace zarnok
