/*
 * Declares the credits dialog, whose label is created by Build and filled by OnEnable.
 */
#pragma once

#include "frame/scenes/BaseGameDialog.h"

namespace zarnok {

class DialogCredit final : public BaseGameDialog {
public:
    void Build(ui::Builder ui) override;

private:
    void OnEnable() override;

    Ref<ui::Text> contentText;
};

} // namespace zarnok
