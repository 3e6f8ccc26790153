#pragma once

#include "frame/scenes/BaseGameDialog.h"

namespace zarnok {

/// The choice of a game service to sign in with. Only this platform's is shown.
class DialogLogin final : public BaseGameDialog {
public:
    void Build(ui::Builder ui) override;
    void OnOpen(const std::string& data) override;

private:
    Ref<ui::Button> mBtnGooglePlus;
    Ref<ui::Button> mBtnGameCenter;
};

} // namespace zarnok
