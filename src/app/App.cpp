#include "app/App.h"

#include "frame/config/GameConfigs.h"
#include "frame/localization/MyLocalizationManager.h"
#include "frame/theme/Theme.h"
#include "platform/Application.h"
#include "platform/Log.h"
#include "platform/codec/Strings.h"
#include "platform/device/Device.h"
#include "platform/device/Environment.h"
#include "platform/graphics/Screen.h"
#include "platform/storage/DataFolderLock.h"
#include "standins/sdks/Install.h"

#include <fmt/format.h>

namespace zarnok {
namespace {

/// A second copy on the same folder would undo the first one's saves and settings, so it tells why it stops instead.
Status TakeDataFolder()
{
    const auto locked = files::LockDataFolder();
    if (!locked)
        return locked.error();
    if (*locked)
        return Ok;
    const std::string folder = Environment::Current().dataFolder.string();
    const std::string& product = device::App().productName;
    if (Status fonts = theme::Load(); !fonts)
        Warn("{}", fonts.error().message);
    screen::Alert(
        strings::ReplaceAll(MyLocalizationManager::LoadKeyInSystemLanguage("_DATA_FOLDER_IN_USE_TITLE"), "{0}",
                            product),
        strings::ReplaceAll(MyLocalizationManager::LoadKeyInSystemLanguage("_DATA_FOLDER_IN_USE_BODY"), "{0}", folder));
    return Error{fmt::format("the data folder {} is in use by another copy of {}; ZARNOK_DATA_DIR gives a second "
                             "window a folder of its own",
                             folder, product)};
}

} // namespace

Status app::Start()
{
    if (const auto environment = Environment::Parse(); !environment)
        return environment.error();
    device::SetAppInfo({.productName = "Zarnok 2", .version = ZARNOK_VERSION, .packageId = "com.corvane.zarnok2"});
    if (Status taken = TakeDataFolder(); !taken)
        return taken;
    standin::InstallSdks();
    GameConfigs::LoadConfig();

    if (auto fonts = theme::Load(); !fonts)
        return fonts;
    if (const auto window = application::Open(); !window)
        return Error{"cannot open a window: " + window.error().message};
    InstallFeatureHooks();
    CreateManagers();
    RegisterScenes();
    return Ok;
}

} // namespace zarnok
