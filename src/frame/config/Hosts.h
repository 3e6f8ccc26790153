#pragma once

#include "platform/device/Settings.h"

namespace zarnok {

/// The `name:port` that a setting such as "storageHost" holds. Unset, it is on loopback.
inline std::string Host(std::string_view setting)
{
    return settings::GetString(setting, "127.0.0.1:8443");
}

} // namespace zarnok
