#pragma once

#include "platform/ui/Builder.h"

namespace zarnok {

/// The play screen's sign of how fast the relay answers. It is faint until tapped, and hidden outside online play.
class WifiSignalUIController final : public Component {
public:
    /// Adds the indicator to `parent`, for the caller to place.
    static ui::Builder Create(ui::Builder parent);

    void OnWifiSignalClick();

private:
    void Start() override;
    Routine RefreshIE();
    void Show(float alpha);

    Ref<ui::Image> _wifiImage;
    std::array<Sprite, 4> _templateWifiSignalList; // by level
    double _opaqueUntil = 0;
};

} // namespace zarnok
