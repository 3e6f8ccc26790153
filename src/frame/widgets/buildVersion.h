#pragma once

#include "platform/ui/Text.h"

namespace zarnok {

/// The place of the version label, which a shipped app leaves empty.
class buildVersion final : public Component {
    void Start() override
    {
        if (auto* versionLabel = object().Get<ui::Text>()) {
            versionLabel->alignment = ui::TextAnchor::MiddleCenter;
            versionLabel->SetText("");
        }
    }
};

} // namespace zarnok
