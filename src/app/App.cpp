#include "app/App.h"

#include "frame/config/GameConfigs.h"
#include "frame/theme/Theme.h"
#include "platform/Application.h"
#include "platform/device/Device.h"
#include "platform/device/Environment.h"
#include "standins/sdks/Install.h"

namespace zarnok {

Status app::Start()
{
    if (const auto environment = Environment::Parse(); !environment)
        return environment.error();
    device::SetAppInfo({.productName = "Zarnok 2", .version = ZARNOK_VERSION, .packageId = "com.corvane.zarnok2"});
    standin::InstallSdks();
    GameConfigs::LoadConfig();

    if (auto fonts = theme::Load(); !fonts)
        return fonts;
    if (const auto window = application::Open(); !window)
        return Error{"cannot open a window: " + window.error().message};
    CreateManagers();
    RegisterScenes();
    return Ok;
}

} // namespace zarnok
