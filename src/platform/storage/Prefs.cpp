#include "platform/storage/Prefs.h"

#include "platform/Log.h"
#include "platform/codec/Json.h"
#include "platform/storage/Files.h"

#include <map>
#include <mutex>
#include <variant>

namespace zarnok::prefs {
namespace {

class Store {
public:
    static Store& Instance()
    {
        static Store store;
        return store;
    }

    template <class T>
    T Get(std::string_view key, T fallback)
    {
        const std::scoped_lock lock(_mutex);
        const auto found = _values.find(key);
        const T* value = found == _values.end() ? nullptr : std::get_if<T>(&found->second);
        return value ? *value : fallback;
    }

    template <class T>
    void Set(std::string_view key, T value)
    {
        const std::scoped_lock lock(_mutex);
        Value next = std::move(value);
        const auto found = _values.find(key);
        if (found == _values.end())
            _values.emplace(key, std::move(next));
        else if (found->second != next)
            found->second = std::move(next);
        else
            return;
        _changed = true;
    }

    bool Has(std::string_view key)
    {
        const std::scoped_lock lock(_mutex);
        return _values.contains(key);
    }

    void Delete(std::string_view key)
    {
        const std::scoped_lock lock(_mutex);
        _changed |= _values.erase(std::string(key)) > 0;
    }

    void Clear()
    {
        const std::scoped_lock lock(_mutex);
        _changed |= !_values.empty();
        _values.clear();
    }

    bool Save()
    {
        const std::scoped_lock lock(_mutex);
        if (!_changed)
            return true;
        Json document = Json::object();
        for (const auto& [key, value] : _values)
            document[key] = std::visit([](const auto& held) { return Json(held); }, value);
        if (Status saved = files::Replace(_path, json::Write(document, 1)); !saved) {
            Warn("{}", saved.error().message);
            return false;
        }
        _changed = false;
        return true;
    }

private:
    using Value = std::variant<int, float, std::string>;

    Store()
    {
        if (!files::IsFile(_path))
            return;
        const Result<std::string> text = files::Read(_path);
        const std::optional<Json> document = text ? json::ParseObject(*text) : std::nullopt;
        if (!document) {
            files::SetAside(_path);
            return;
        }
        for (const auto& [key, value] : document->items()) {
            if (value.is_number_integer())
                _values.emplace(key, value.get<int>());
            else if (value.is_number_float())
                _values.emplace(key, value.get<float>());
            else if (value.is_string())
                _values.emplace(key, value.get<std::string>());
        }
    }

    const files::Path _path = files::DataFolder() / "prefs.json";
    std::mutex _mutex;
    std::map<std::string, Value, std::less<>> _values;
    bool _changed = false;
};

} // namespace

int GetInt(std::string_view key, int fallback)
{
    return Store::Instance().Get(key, fallback);
}

float GetFloat(std::string_view key, float fallback)
{
    return Store::Instance().Get(key, fallback);
}

std::string GetString(std::string_view key, std::string_view fallback)
{
    return Store::Instance().Get(key, std::string(fallback));
}

bool GetBool(std::string_view key, bool fallback)
{
    return GetInt(key, fallback ? 1 : 0) == 1;
}

void SetInt(std::string_view key, int value)
{
    Store::Instance().Set(key, value);
}

void SetFloat(std::string_view key, float value)
{
    Store::Instance().Set(key, value);
}

void SetString(std::string_view key, std::string_view value)
{
    Store::Instance().Set(key, std::string(value));
}

void SetBool(std::string_view key, bool value)
{
    SetInt(key, value ? 1 : 0);
}

bool HasKey(std::string_view key)
{
    return Store::Instance().Has(key);
}

void DeleteKey(std::string_view key)
{
    Store::Instance().Delete(key);
}

void DeleteAll()
{
    Store::Instance().Clear();
}

bool Save()
{
    return Store::Instance().Save();
}

} // namespace zarnok::prefs
