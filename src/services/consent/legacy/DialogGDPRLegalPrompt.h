#pragma once

#include "services/consent/dialogs/ConsentDialog.h"

namespace zarnok {

/// The whole consent in one step: OK accepts and goes to the main menu.
class DialogGDPRLegalPrompt final : public ConsentDialog {
public:
    void Build(ui::Builder ui) override;

    static void OnButtonMoreInfoPressed();
    void OnButtonOKPressed();

private:
    void Awake() override;

    Ref<ui::Text> content;
};

} // namespace zarnok
