#pragma once

#include <string_view>

namespace zarnok::ConfigString {

/// What this build is configured with: one JSON object whose values are all strings.
extern const std::string_view value;

} // namespace zarnok::ConfigString
