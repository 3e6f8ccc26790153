#pragma once

#include "platform/codec/Json.h"

namespace zarnok {

/// For documents in which the order of an object's members has a meaning.
inline std::optional<nlohmann::ordered_json> ParseOrderedObject(std::string_view text)
{
    if (!json::ParseObject(text))
        return std::nullopt;
    return nlohmann::ordered_json::parse(text, nullptr, false);
}

} // namespace zarnok
