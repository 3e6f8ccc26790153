#pragma once

#include "platform/codec/Strings.h"

#include <map>
#include <optional>

namespace zarnok::EnumParser {

/// The one of `values` whose `ToString` is exactly `key`. Once a name was found, it is known in any case.
template <class Enum>
std::optional<Enum> ConvertToEnum(std::initializer_list<Enum> values, std::string_view key)
{
    static std::map<std::string, Enum> known;
    std::string lowered = strings::ToLower(key);
    if (const auto found = known.find(lowered); found != known.end())
        return found->second;
    for (const Enum value : values) {
        if (ToString(value) == key)
            return known[std::move(lowered)] = value;
    }
    return std::nullopt;
}

} // namespace zarnok::EnumParser
