#pragma once

#include "input/images/MyImageLoader.h"

namespace zarnok {

/// Makes the loader on its object show the console's logo as it is known in the device's country.
class ConsoleLogoLocalizer final : public Component {
public:
    struct Region {
        std::string countryCode;
        std::string dataPath;
    };

    /// The countries with a logo of their own.
    std::vector<Region> region;

private:
    void Start() override;
};

class MainMenuLogoLocalizer final : public Component {
public:
    Ref<MyImageLoader> mainMenuLogo;

private:
    void Start() override { mainMenuLogo->Refresh(); }
};

/// Shows the image on its object at the picture's own size.
class GameLogo_AutoSetNativeSize final : public Component {
    void Start() override;
};

} // namespace zarnok
