/*
 * Its two click handlers differ just in the word for `OpenMenu`; "ONLINE" must match exactly,
 * since other data means local.
 */
#pragma once

#include "frame/scenes/BaseGameDialog.h"

namespace zarnok {

/// Online or local Wi-Fi play.
class DialogMutiplayerTypeSelection final : public BaseGameDialog {
public:
    void Build(ui::Builder ui) override;

    void OnOnlineMultiplayerClicked() { OpenMenu("ONLINE"); }
    void OnLocalMultiplayerClicked() { OpenMenu("LOCAL"); }

private:
    static void OpenMenu(std::string type);
};

} // namespace zarnok
