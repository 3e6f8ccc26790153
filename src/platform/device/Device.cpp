/*
 * Answers questions about the machine and hands links and shared text to the desktop. The facts
 * come from the environment, the settings, SDL or the operating system. Links pass through a
 * replaceable `LinkHandler`; the desktop one starts an external opener and waits for it on a
 * thread of its own. Results travel back through `mainthread::Post`, so a caller's callback is not
 * run on that waiting thread.
 */
#include "platform/device/Device.h"

#include "platform/Log.h"
#include "platform/codec/Strings.h"
#include "platform/device/Environment.h"
#include "platform/device/Settings.h"
#include "platform/scene/MainThread.h"

#include <SDL.h>
#include <arpa/inet.h>
#include <fcntl.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <spawn.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <map>
#include <memory>
#include <thread>

namespace zarnok::device {
namespace {

AppInfo appInfo;

// Starts from the environment's offline flag at the first use; after that only `SetReachable`
// changes it. Being atomic, it can be read and set from different threads.
std::atomic<bool>& Reachable()
{
    static std::atomic<bool> reachable = !Environment::Current().offline;
    return reachable;
}

utsname System()
{
    utsname system{};
    uname(&system);
    return system;
}

void Tell(LinkOutcome outcome, bool opened)
{
    // An empty callback is allowed and means that nobody wants the result.
    if (outcome)
        mainthread::Post([outcome = std::move(outcome), opened] { outcome(opened); });
}

void ReportLinkFailure(const std::string& opener, const std::string& reason, LinkOutcome outcome)
{
    Warn("cannot open a link: {} {}", opener, reason);
    // Posted ahead of the caller's own callback, and also when there is none.
    mainthread::Post([] { linkFailed(); });
    Tell(std::move(outcome), false);
}

// Not SDL_OpenURL, which reports success as soon as it has forked, whether or not anything opened the link. The
// opener's own complaints would be a second log line, so they go nowhere.
void OpenOnDesktop(std::string_view url, LinkOutcome outcome)
{
    std::string opener = settings::GetString("linkOpener", "xdg-open");
    // The spawn call wants writable, terminated strings, and a view promises neither. `arguments`
    // points into both strings, so `opener` may be moved away only after the spawn.
    std::string link(url);
    char* arguments[] = {opener.data(), link.data(), nullptr};
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    for (const int stream : {STDOUT_FILENO, STDERR_FILENO})
        posix_spawn_file_actions_addopen(&quiet, stream, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    // Searches PATH for the opener and passes the link as one argument, with no shell in between
    // to split it. The error is the return value; `errno` is not used.
    const int error = posix_spawnp(&child, opener.c_str(), &quiet, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&quiet);
    if (error != 0)
        return ReportLinkFailure(opener, fmt::format("cannot be started: {}", std::strerror(error)),
                                 std::move(outcome));

    // An opener may wait for the browser that it started, so nothing waits for it but this thread.
    std::thread([child, opener = std::move(opener), outcome = std::move(outcome)]() mutable {
        int status = 0;
        // Waiting also clears away the ended child, which would otherwise stay behind as a zombie.
        // A child killed by a signal has no exit code and counts as a failure.
        if (waitpid(child, &status, 0) != child || !WIFEXITED(status))
            ReportLinkFailure(opener, "did not end normally", std::move(outcome));
        else if (WEXITSTATUS(status) != 0)
            ReportLinkFailure(opener, fmt::format("failed with {}", WEXITSTATUS(status)), std::move(outcome));
        else
            Tell(std::move(outcome), true);
    }).detach();
}

// A desktop has no share sheet. The clipboard serves every messenger, and the mail composer shows that it worked.
void ShareOnDesktop(std::string_view subject, std::string_view text)
{
    SDL_SetClipboardText(std::string(text).c_str());
    // Encoding each value keeps a "&" in the subject from starting a new field. No callback is
    // given, so a failure is told through `linkFailed` alone.
    OpenOnDesktop(
        fmt::format("mailto:?subject={}&body={}", strings::PercentEncode(subject), strings::PercentEncode(text)), {});
}

// Holds the desktop handler until `SetLinkHandler` puts another in its place.
LinkHandler& Links()
{
    static LinkHandler handler = DesktopLinkHandler();
    return handler;
}

} // namespace

void SetAppInfo(AppInfo info)
{
    appInfo = std::move(info);
}

const AppInfo& App()
{
    return appInfo;
}

const std::string& SystemLanguage()
{
    return Environment::Current().language;
}

std::string SystemLanguageName()
{
    static const std::map<std::string, std::string> names{{"de", "German"}, {"en", "English"}, {"es", "Spanish"},
                                                          {"fr", "French"}, {"it", "Italian"}, {"pt", "Portuguese"},
                                                          {"ru", "Russian"}};
    const auto found = names.find(SystemLanguage());
    // A language without an entry is returned as its code, so "pl" stays "pl".
    return found == names.end() ? SystemLanguage() : found->second;
}

const std::string& Country()
{
    return Environment::Current().country;
}

std::string Model()
{
    return fmt::format("Desktop {}", System().machine);
}

std::string OperatingSystem()
{
    const utsname system = System();
    return fmt::format("{} {}", system.sysname, system.release);
}

int SdkLevel()
{
    return settings::GetInt("sdkLevel", 34);
}

float DotsPerInch()
{
    float diagonal = 0;
    // Asks about the first display only. Callers must expect 0, which means that the density is
    // unknown, before they divide by it.
    return SDL_GetDisplayDPI(0, &diagonal, nullptr, nullptr) == 0 ? diagonal : 0;
}

bool IsReachable()
{
    return Reachable();
}

void SetReachable(bool reachable)
{
    Reachable() = reachable;
}

bool IsHotspotOn()
{
    return settings::GetBool("hotspot");
}

std::vector<std::string> OwnAddresses()
{
    // An address in the settings overrides the search and is then the only one returned.
    if (std::string address = settings::GetString("ownAddress"); !address.empty())
        return {address};

    std::vector<std::string> addresses;
    ifaddrs* first = nullptr;
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> interfaces(getifaddrs(&first) == 0 ? first : nullptr,
                                                                      freeifaddrs);
    for (const ifaddrs* entry = interfaces.get(); entry; entry = entry->ifa_next) {
        // Keeps running IPv4 interfaces other than loopback. An interface may have no address at
        // all, hence the null check before the family is read.
        const bool usable = (entry->ifa_flags & IFF_RUNNING) && !(entry->ifa_flags & IFF_LOOPBACK);
        if (!usable || !entry->ifa_addr || entry->ifa_addr->sa_family != AF_INET)
            continue;
        char text[INET_ADDRSTRLEN];
        addresses.emplace_back(
            inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(entry->ifa_addr)->sin_addr, text, sizeof text));
    }
    // Keeps the list from ever being empty, which `OwnAddress` relies on when it takes the front.
    if (addresses.empty())
        addresses.emplace_back("127.0.0.1");
    return addresses;
}

std::string OwnAddress()
{
    return OwnAddresses().front();
}

bool OpenUrl(std::string_view url, LinkOutcome outcome)
{
    constexpr std::string_view kSchemes[] = {"http://", "https://", "mailto:", "market://"};
    const std::string lowered = strings::ToLower(url);
    if (std::ranges::none_of(kSchemes, [&](std::string_view scheme) { return lowered.starts_with(scheme); }) ||
        std::ranges::any_of(url, [](unsigned char c) { return c < ' ' || c == 0x7F; })) {
        Warn("refused to open an address that is no web, mail or store link");
        Tell(std::move(outcome), false);
        return false;
    }
    Links().open(url, std::move(outcome));
    // True means only that the link was handed on. Whether it opened is told later through
    // `outcome`.
    return true;
}

void ShareText(std::string_view subject, std::string_view text)
{
    Links().share(subject, text);
}

LinkHandler DesktopLinkHandler()
{
    return {OpenOnDesktop, ShareOnDesktop};
}

void SetLinkHandler(LinkHandler handler)
{
    // Takes effect for `OpenUrl` and `ShareText` alike; passing `DesktopLinkHandler()` brings the
    // default back.
    Links() = std::move(handler);
}

} // namespace zarnok::device
