#pragma once

#include "frame/scenes/BaseGameDialog.h"

namespace zarnok {

/// A title and a text from the string table. The data is {"title": KEY, "content": KEY}.
class DialogMultiHowTo final : public BaseGameDialog {
public:
    void Build(ui::Builder ui) override;
    void OnLoaded(const std::string& data) override;

private:
    Ref<ui::Text> _titleText;
    Ref<ui::Text> _contentText;
};

} // namespace zarnok
