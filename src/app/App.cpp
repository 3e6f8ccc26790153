#include "app/App.h"

#include "frame/config/GameConfigs.h"
#include "frame/localization/MyLocalizationManager.h"
#include "frame/startup/DataFolderNotices.h"
#include "frame/theme/Theme.h"
#include "platform/Application.h"
#include "platform/Log.h"
#include "platform/device/Device.h"
#include "platform/device/Environment.h"
#include "platform/graphics/Screen.h"
#include "platform/storage/DataFolderLock.h"
#include "standins/sdks/Install.h"

namespace zarnok {
namespace {

/// Failures of the start go to the standard error stream at once, before any window waits for the player.
Error Told(Error error)
{
    Warn("{}", error.message);
    return error;
}

/// A second copy on the same folder would undo the first one's saves and settings, and a folder that cannot be used
/// would lose them, so both tell why the app stops, in the window as well.
Status TakeDataFolder()
{
    const files::FolderLock lock = files::LockDataFolder();
    const auto lookup = &MyLocalizationManager::LoadKeyInSystemLanguage;
    for (const datafolder::Notice& limit : datafolder::Limits(lock, lookup))
        Warn("{}", limit.line);
    const auto stop = datafolder::WhyNotStarting(lock, lookup);
    if (!stop)
        return Ok;
    Error error = Told({stop->line});
    if (Status fonts = theme::Load(); !fonts)
        Warn("{}", fonts.error().message);
    screen::Alert(stop->title, stop->text);
    return error;
}

} // namespace

Status app::Start()
{
    if (const auto environment = Environment::Parse(); !environment)
        return Told(environment.error());
    device::SetAppInfo({.productName = "Zarnok 2", .version = ZARNOK_VERSION, .packageId = "com.corvane.zarnok2"});
    if (Status taken = TakeDataFolder(); !taken)
        return taken;
    standin::InstallSdks();
    GameConfigs::LoadConfig();

    if (auto fonts = theme::Load(); !fonts)
        return Told(fonts.error());
    if (const auto window = application::Open(); !window)
        return Told({"cannot open a window: " + window.error().message});
    CreateManagers();
    RegisterScenes();
    return Ok;
}

} // namespace zarnok
