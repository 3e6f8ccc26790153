#pragma once

#include "services/consent/dialogs/ConsentDialog.h"

namespace zarnok {

/// Asks about ads and tracking. It stores nothing: it answers with a `ConsentChoice` text, which ends in the open data
/// if the choice differs from the stored one, and in "next" if not.
class DialogCustomizeData final : public ConsentDialog {
public:
    void Build(ui::Builder ui) override;
    void OnOpen(const std::string& data) override;

    void OnBtnNextPressed();

private:
    void Awake() override;

    Ref<ui::Text> content;
    Ref<ui::Toggle> tgAds;
    Ref<ui::Toggle> tgData;
    std::string _data;
};

} // namespace zarnok
