#pragma once

#include <string>
#include <string_view>

namespace zarnok {

/// A "mailto:" link to support, its body filled in with what support asks about the device and the account.
std::string SupportMailLink(std::string_view playerId, std::string_view advertisingId, bool underage);

} // namespace zarnok
