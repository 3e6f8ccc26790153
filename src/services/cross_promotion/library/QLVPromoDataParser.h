#pragma once

#include "platform/Result.h"
#include "platform/codec/Json.h"
#include "services/cross_promotion/library/QLVPromoMetaData.h"

/// Reads the publisher's promotion documents, in which "NAME-android" overrides "NAME" and null counts as absent.
namespace zarnok::QLVPromoDataParser {

/// Null when there is none.
const Json* FindProperty(const Json& map, std::string_view name);
/// A value of any type as text; a flag reads "True" or "False".
std::string ToText(const Json& value);

std::optional<std::string> GetPropertyAsString(const Json& map, std::string_view name);
/// The default when there is none, but nothing when it is no integer.
std::optional<int> GetPropertyAsInt(const Json& map, std::string_view name, int defaultValue);
/// An integer other than 0 is true. The default when there is none, but nothing when it is no integer.
std::optional<bool> GetPropertyAsBool(const Json& map, std::string_view name, bool defaultValue);
const Json* GetPropertyAsObjList(const Json& map, std::string_view name);
const Json* GetPropertyAsDic(const Json& map, std::string_view name);

/// What decides which part of a metadata document applies.
struct Audience {
    std::string routerPropertyName;
    std::string appVersion;
    std::string languageId;
    Vec2 screenSize;
};

Result<QLVPromoMetaData> ParseMetaData(std::string_view text, const Audience& audience);

} // namespace zarnok::QLVPromoDataParser
