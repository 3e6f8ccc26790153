#pragma once

#include "platform/codec/Json.h"

#include <string>
#include <vector>

namespace zarnok {

/// What the stand-in of a service ("analytics", "attribution", "push", "ads", "reminders") has been told, oldest first;
/// with `call`, only the calls of that name.
std::vector<Json> SdkCalls(std::string_view service, std::string_view call = {});

/// One member of each of those calls.
std::vector<std::string> SdkValues(std::string_view service, std::string_view call, std::string_view member);

} // namespace zarnok
