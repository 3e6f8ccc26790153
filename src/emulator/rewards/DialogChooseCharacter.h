#pragma once

#include "frame/scenes/BaseGameDialog.h"

namespace zarnok {

/// Offers every character but the present one, whose index is the open data.
class DialogChooseCharacter final : public BaseGameDialog {
public:
    void Build(ui::Builder ui) override;
    void OnLoaded(const std::string& data) override;

    /// `charpos` is the game's value for the character: twice its index.
    void OnCharClick(int charpos);

    std::function<void(int charpos)> ChoosedCallBack;

private:
    std::vector<Ref<Object>> Chars;
};

} // namespace zarnok
