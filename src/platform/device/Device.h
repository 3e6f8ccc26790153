#pragma once

#include "platform/scene/Event.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

/// What a phone would tell and do for the app, answered by the desktop.
namespace zarnok::device {

struct AppInfo {
    std::string productName;
    std::string version;
    std::string packageId;
};

/// The app names itself once, before the first scene.
void SetAppInfo(AppInfo info);
const AppInfo& App();

/// Two lower-case letters.
const std::string& SystemLanguage();
/// The English name of that language where it is known, such as "German", else its code.
std::string SystemLanguageName();
/// Two upper-case letters.
const std::string& Country();
std::string Model();
std::string OperatingSystem();
/// The Android level that the device stands in for: the setting "sdkLevel".
int SdkLevel();
/// 0 when the display does not tell.
float DotsPerInch();

/// Whether there is any network. Never blocks; safe from any thread.
bool IsReachable();
/// The flight-mode switch, which starts as ZARNOK_OFFLINE says.
void SetReachable(bool reachable);
/// Whether the device offers its own Wi-Fi: the setting "hotspot", since a desktop has no one way to ask.
bool IsHotspotOn();

/// The IPv4 addresses under which others on the local network reach this device: the setting "ownAddress", else those
/// of the interfaces that are up, else loopback.
std::vector<std::string> OwnAddresses();
/// The first of them.
std::string OwnAddress();

/// Told on the main thread, after OpenUrl has returned, whether the system opened the link.
using LinkOutcome = std::function<void(bool opened)>;

/// Hands a web, mail or store link to the system. Any other address is refused, since links may come from a server.
bool OpenUrl(std::string_view url, LinkOutcome outcome = {});
/// Offers a plain text for sending to someone.
void ShareText(std::string_view subject, std::string_view text);

/// What stands behind OpenUrl and ShareText. The default is the desktop's browser and mail composer.
struct LinkHandler {
    /// Calls `outcome`, which may be empty, once it knows whether the link opened.
    std::function<void(std::string_view url, LinkOutcome outcome)> open;
    std::function<void(std::string_view subject, std::string_view text)> share;
};
void SetLinkHandler(LinkHandler handler);
/// Hands links to the program named by the setting "linkOpener" (xdg-open), and a text to share to the clipboard and
/// the mail composer.
LinkHandler DesktopLinkHandler();

/// Raised on the main thread, after a log line, when the system could not open a link that it was given.
inline Event<> linkFailed;

} // namespace zarnok::device
