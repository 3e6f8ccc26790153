#include "platform/device/Device.h"

#include "platform/Log.h"
#include "platform/codec/Strings.h"
#include "platform/device/Environment.h"
#include "platform/device/Settings.h"

#include <SDL.h>
#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>

#include <algorithm>
#include <atomic>
#include <map>
#include <memory>

namespace zarnok::device {
namespace {

AppInfo appInfo;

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

void OpenOnDesktop(std::string_view url)
{
    if (SDL_OpenURL(std::string(url).c_str()) != 0)
        Warn("cannot open a link: {}", SDL_GetError());
}

// A desktop has no share sheet. The clipboard serves every messenger, and the mail composer shows that it worked.
void ShareOnDesktop(std::string_view subject, std::string_view text)
{
    SDL_SetClipboardText(std::string(text).c_str());
    OpenOnDesktop(
        fmt::format("mailto:?subject={}&body={}", strings::PercentEncode(subject), strings::PercentEncode(text)));
}

LinkHandler& Links()
{
    static LinkHandler handler{OpenOnDesktop, ShareOnDesktop};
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
    if (std::string address = settings::GetString("ownAddress"); !address.empty())
        return {address};

    std::vector<std::string> addresses;
    ifaddrs* first = nullptr;
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> interfaces(getifaddrs(&first) == 0 ? first : nullptr,
                                                                      freeifaddrs);
    for (const ifaddrs* entry = interfaces.get(); entry; entry = entry->ifa_next) {
        const bool usable = (entry->ifa_flags & IFF_RUNNING) && !(entry->ifa_flags & IFF_LOOPBACK);
        if (!usable || !entry->ifa_addr || entry->ifa_addr->sa_family != AF_INET)
            continue;
        char text[INET_ADDRSTRLEN];
        addresses.emplace_back(
            inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(entry->ifa_addr)->sin_addr, text, sizeof text));
    }
    if (addresses.empty())
        addresses.emplace_back("127.0.0.1");
    return addresses;
}

std::string OwnAddress()
{
    return OwnAddresses().front();
}

bool OpenUrl(std::string_view url)
{
    constexpr std::string_view kSchemes[] = {"http://", "https://", "mailto:", "market://"};
    const std::string lowered = strings::ToLower(url);
    if (std::ranges::none_of(kSchemes, [&](std::string_view scheme) { return lowered.starts_with(scheme); }) ||
        std::ranges::any_of(url, [](unsigned char c) { return c < ' ' || c == 0x7F; })) {
        Warn("refused to open an address that is no web, mail or store link");
        return false;
    }
    Links().open(url);
    return true;
}

void ShareText(std::string_view subject, std::string_view text)
{
    Links().share(subject, text);
}

void SetLinkHandler(LinkHandler handler)
{
    Links() = std::move(handler);
}

} // namespace zarnok::device
