#pragma once

#include "services/consent/dialogs/ConsentDialog.h"

namespace zarnok {

/// Explains the advertising identifier and how to have one's data erased.
class DialogGDPRMoreInfo final : public ConsentDialog {
public:
    void Build(ui::Builder ui) override;
};

} // namespace zarnok
