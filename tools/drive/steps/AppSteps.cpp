/*
 * Gives the steps that act on the app as a whole: scenes, dialogs, pictures, preferences, shell
 * commands and the simulated device. The table at the end ties each name to a function that takes
 * its words from the front, so the order of those reads is the syntax of the step. Words left over
 * make the line fail. Steps whose result takes time go through `Eventually`, which runs frames
 * between tries.
 */
#include "app/App.h"
#include "frame/GameManager.h"
#include "frame/localization/MyLocalizationManager.h"
#include "frame/scenes/SceneController.h"
#include "platform/Application.h"
#include "platform/codec/Strings.h"
#include "platform/device/Device.h"
#include "platform/graphics/Screen.h"
#include "platform/input/Simulation.h"
#include "platform/scene/World.h"
#include "platform/storage/Files.h"
#include "platform/storage/Prefs.h"
#include "tools/drive/Catalog.h"
#include "tools/drive/Lookup.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

// Present only in a build with coverage, whose counters a kill would otherwise lose.
extern "C" int __llvm_profile_write_file() __attribute__((weak));

namespace zarnok::drive {
namespace {

[[noreturn]] void Kill()
{
    // The weak symbol is null when nothing links it in. The counters must be written before the
    // signal, which no handler can catch.
    if (__llvm_profile_write_file != nullptr)
        __llvm_profile_write_file();
    std::raise(SIGKILL);
    // Keeps the promise not to return, should `raise` fail.
    std::abort();
}

Status GoToScene(Words& words)
{
    const std::string name = words.Next();
    if (!World::HasScene(name))
        return Error{"there is no such scene"};
    // The controller changes scenes from within a game scene; right after `Start` there is none,
    // so the scene is loaded directly.
    if (SceneController::CurrentGameScene())
        SceneController::instance()->ChangeScene(name);
    else
        World::LoadScene(name);
    // `Eventually` checks before it runs a frame, so without these its first answer could come
    // before the change has begun.
    RunFrames(2);
    return Eventually([]() -> Status {
        return SceneController::instance()->IsChangingScene() ? Error{"the fade does not end"} : Status(Ok);
    });
}

Status OpenDialog(Words& words)
{
    const auto dialogs = AllDialogs();
    const auto dialog = std::ranges::find(dialogs, words.Next(), &DialogTemplate::Name);
    if (dialog == dialogs.end())
        return Error{"the catalog has no such dialog"};
    // Read before the wait, because the check may run many times and `Rest` empties the words.
    const std::string data = words.Rest();
    return Eventually([&]() -> Status {
        DialogOpener* opener = GameManager::DIALOG_OPENER();
        return opener && opener->OpenDialog(*dialog, data) ? Status(Ok) : Error{"this scene opens no dialogs"};
    });
}

Status SetLabel(Words& words)
{
    // The target takes its words first; the next one is then the key of the new text.
    const auto object = Target(words).Find();
    if (!object)
        return object.error();
    auto* label = (*object)->GetInChildren<ui::Text>();
    if (!label)
        return Error{"it has no label"};
    label->SetText(MyLocalizationManager::LoadKey(words.Next()));
    return Ok;
}

Status Shoot(Words& words)
{
    constexpr int kFramesToSettle = 30;
    const std::string name = words.Next();
    // `shot menu.png 60` runs 60 frames first, `shot menu.png` runs 30.
    RunFrames(static_cast<int>(words.Number(kFramesToSettle)));
    application::Draw();
    if (const char* folder = std::getenv("ZARNOK_SHOTS")) {
        const auto picture = screen::Capture();
        const auto png = picture ? picture->EncodePng() : picture.error();
        if (Status saved = png ? files::Replace(files::Path(folder) / name, *png).Stands() : png.error(); !saved)
            return saved;
    }
    screen::Present();
    // Comes last, so a layout that fails still leaves its picture behind. Without ZARNOK_SHOTS
    // this check is all that can fail.
    return CheckEverythingFits();
}

Status SetPreference(Words& words)
{
    const std::string key = words.Next();
    // A number that is missing is stored as 0, while `text` takes the rest of the line and may be
    // empty.
    if (words.Take("int"))
        prefs::SetInt(key, static_cast<int>(words.Number()));
    else if (words.Take("float"))
        prefs::SetFloat(key, words.Number());
    else if (words.Take("text"))
        prefs::SetString(key, words.Rest());
    else
        return Error{"the type must be int, float or text"};
    return Ok;
}

// Not through std::system: its /bin/sh drops the functions that the journey has exported.
Status RunCommand(std::string command)
{
    // Text still in the buffer would otherwise appear after the command's own output.
    std::fflush(stdout);
    std::string shell = "bash";
    std::string flag = "-c";
    // The call wants writable strings, hence the local copies and the command taken by value.
    char* arguments[] = {shell.data(), flag.data(), command.data(), nullptr};
    pid_t child = 0;
    // Stays -1 if the shell cannot be spawned. A wait status of 0 means a normal exit with code 0,
    // so a signal counts as failure too.
    int status = -1;
    if (posix_spawnp(&child, shell.c_str(), nullptr, nullptr, arguments, environ) == 0)
        waitpid(child, &status, 0);
    return status == 0 ? Status(Ok) : Error{"the command fails"};
}

Status WaitForCommand(Words& words)
{
    constexpr int kFramesBetweenTries = 6;
    const std::string command = words.Rest();
    int frames = 0;
    // The command runs on checks 0, 6, 12 and so on; the checks between fail without running it.
    // No frame runs while a command does.
    return Eventually(
        [&] { return frames++ % kFramesBetweenTries == 0 ? RunCommand(command) : Error{"the command fails"}; });
}

Status WriteLabel(Words& words)
{
    const Target target(words);
    const std::string file = words.Next();
    return Eventually([&]() -> Status {
        const auto object = target.Find();
        const auto* label = object ? (*object)->GetInChildren<ui::Text>() : nullptr;
        if (!label || label->GetText().empty())
            return Error{target.Description() + " shows no text"};
        // A failed write is tried again like a missing text, until patience runs out.
        return files::Replace(file, label->GetText()).Stands();
    });
}

/// A step that cannot fail.
Step Simple(std::string_view name, std::function<void(Words&)> action)
{
    // The name is a view and is not copied, so it must outlive the step, as a string literal does.
    return {name, [action = std::move(action)](Words& words) -> Status {
                action(words);
                return Ok;
            }};
}

void SetBackground(bool inBackground)
{
    simulation::SetMinimised(inBackground);
    // One frame passes before the next step, so that the app can react to the change.
    RunFrames(1);
}

// Its constructor registers the steps; nothing else refers to it. `wait` counts 60 frames to the
// second and rounds up: `wait 0.5` runs 30 frames, `wait 0.01` runs 1.
const StepGroup group{
    {"scene", GoToScene},
    {"open", OpenDialog},
    {"label", SetLabel},
    {"shot", Shoot},
    {"pref", SetPreference},
    {"run", [](Words& words) { return RunCommand(words.Rest()); }},
    {"until", WaitForCommand},
    {"write", WriteLabel},
    Simple("boot", [](Words&) { World::LoadScene(app::kFirstScene); }),
    Simple("wait", [](Words& words) { RunFrames(static_cast<int>(std::ceil(words.Number() * 60))); }),
    Simple("pace on", [](Words&) { SetPaced(true); }),
    Simple("pace off", [](Words&) { SetPaced(false); }),
    Simple("patience", [](Words& words) { SetPatience(words.Number()); }),
    Simple("dump", [](Words&) { fmt::print("{}", DescribeScreen()); }),
    Simple("background", [](Words&) { SetBackground(true); }),
    Simple("foreground", [](Words&) { SetBackground(false); }),
    Simple("network on", [](Words&) { device::SetReachable(true); }),
    Simple("network off", [](Words&) { device::SetReachable(false); }),
    Simple("kill", [](Words&) { Kill(); }),
};

} // namespace
} // namespace zarnok::drive
