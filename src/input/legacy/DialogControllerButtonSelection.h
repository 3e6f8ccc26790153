#pragma once

#include "input/dialogs/DialogControllerMapping.h"

namespace zarnok {

/// Answers a remap by a choice from a list, in place of a press on the pad.
class DialogControllerButtonSelection final : public BaseGameDialog {
public:
    Ref<DialogControllerMapping> dialogControllerMapping;

    void Build(ui::Builder ui) override;

    void SelectButton(const std::string& buttonName)
    {
        // First, because only the top dialog can close, and the remap closes the one beneath.
        OnCloseClicked("");
        if (dialogControllerMapping)
            dialogControllerMapping->ApplyNewControllerButton(buttonName);
    }
};

} // namespace zarnok
