#pragma once

#include "frame/config/GameConfigs.h"
#include "frame/diagnostics/CorvaneDebug.h"
#include "platform/device/Device.h"

#include <string>

// What the phone's plug-ins are asked, answered by the platform layer.
namespace zarnok {

struct CountryDetectorAndroid {
    /// In upper case, such as "GB".
    static std::string GetCountryCode() { return device::Country(); }
    static std::string GetRegion() { return device::Country(); }
    static std::string GetLanguage() { return device::SystemLanguage(); }
    static std::string GetRespond() { return GetLanguage() + '_' + GetRegion(); }
    static void LogAll() { CorvaneDebug::Log(GetRespond(), GetRegion(), GetCountryCode(), GetLanguage()); }
};

struct CountryDetectoriOS {
    static std::string GetCountryCode() { return {}; }
};

struct GetInfoNativeDevice {
    static int getSDKLevel() { return device::SdkLevel(); }
    /// 1 at 160 dots per inch, and when the display does not tell.
    static float getNativeDensity()
    {
        const float dotsPerInch = device::DotsPerInch();
        return dotsPerInch > 0 ? dotsPerInch / 160 : 1;
    }
    static void getNativeRender() { GameConfigs::nativeRender = getNativeDensity(); }
};

struct WiFiAPManager {
    static bool IsWiFiAPEnabled() { return device::IsHotspotOn(); }
};

} // namespace zarnok
