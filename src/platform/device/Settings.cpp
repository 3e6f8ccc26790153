/*
 * Keeps one JSON object in memory, loaded from the settings file at first use, and guards its
 * reads and merges with a single mutex. ReadFile uses neither the mutex nor that object, which
 * lets Environment call it during its own parse.
 */
#include "platform/device/Settings.h"

#include "platform/device/Environment.h"
#include "platform/storage/Files.h"

#include <mutex>

namespace zarnok::settings {
namespace {

std::mutex mutex;

// Call with the mutex held. With no usable file this is an empty object.
Json& Values()
{
    static Json values = ReadFile(Environment::Current().settingsFile).value_or(Json::object());
    return values;
}

} // namespace

std::string GetString(std::string_view key, std::string_view fallback)
{
    const std::scoped_lock lock(mutex);
    return json::GetString(Values(), key, fallback);
}

int GetInt(std::string_view key, int fallback)
{
    const std::scoped_lock lock(mutex);
    return json::GetInt(Values(), key, fallback);
}

bool GetBool(std::string_view key, bool fallback)
{
    const std::scoped_lock lock(mutex);
    return json::GetBool(Values(), key, fallback);
}

std::vector<std::string> GetStrings(std::string_view key, std::vector<std::string> fallback)
{
    const std::scoped_lock lock(mutex);
    const Json& list = json::Member(Values(), key);
    // Only a value that is no array gives the fallback; an empty array gives an empty list. Items
    // that do not convert to text are left out.
    if (!list.is_array())
        return fallback;
    std::vector<std::string> texts;
    for (const Json& item : list) {
        if (std::optional<std::string> text = json::AsString(item))
            texts.push_back(std::move(*text));
    }
    return texts;
}

void Merge(const Json& members)
{
    const std::scoped_lock lock(mutex);
    // Anything but an object is ignored, so the stored value remains an object in which keys can
    // be looked up.
    if (members.is_object())
        Values().update(members);
}

std::optional<Json> ReadFile(const std::filesystem::path& file)
{
    const Result<std::string> text = files::Read(file);
    return text ? json::ParseObject(*text) : std::nullopt;
}

} // namespace zarnok::settings
