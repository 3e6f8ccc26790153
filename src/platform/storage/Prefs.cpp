#include "platform/storage/Prefs.h"

#include "platform/Log.h"
#include "platform/codec/Json.h"
#include "platform/storage/Files.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <limits>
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
        if (found == _values.end())
            return fallback;
        if (const T* value = std::get_if<T>(&found->second))
            return *value;
        // Hand edits and older versions put numbers in quotes.
        if constexpr (std::is_arithmetic_v<T>)
            if (const std::string* text = std::get_if<std::string>(&found->second))
                return NumberIn<T>(*text).value_or(fallback);
        // A flag is an int 0 or 1; a hand edit may well write it as a JSON boolean.
        if constexpr (std::is_same_v<T, int>)
            if (const Kept* kept = std::get_if<Kept>(&found->second); kept && kept->value.is_boolean())
                return kept->value.get<bool>() ? 1 : 0;
        return fallback;
    }

    template <class T>
    void Set(std::string_view key, T value)
    {
        const std::scoped_lock lock(_mutex);
        SetHeld(key, std::move(value));
    }

    bool Commit(const std::function<void()>& change)
    {
        auto before = [this] {
            const std::scoped_lock lock(_mutex);
            return _values;
        }();
        change();
        const std::scoped_lock lock(_mutex);
        if (SaveHeld())
            return true;
        _values = std::move(before);
        return false;
    }

    bool WasSetAside() const { return _setAside; }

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
        return SaveHeld();
    }

private:
    /// A value that no getter can read, written back as it stands so that a newer version or a hand edit loses nothing.
    struct Kept {
        Json value;
        bool operator==(const Kept&) const = default;
    };
    using Value = std::variant<int, float, std::string, Kept>;

    template <class... Visitors>
    struct Overloaded : Visitors... {
        using Visitors::operator()...;
    };

    // The lock is held for these.
    template <class T>
    void SetHeld(std::string_view key, T value)
    {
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

    bool SaveHeld()
    {
        if (!_changed)
            return true;
        Json document = Json::object();
        for (const auto& [key, value] : _values)
            document[key] = std::visit(
                Overloaded{[](const Kept& kept) { return kept.value; }, [](const auto& held) { return Json(held); }},
                value);
        if (Status saved = files::Replace(_path, json::Write(document, 1)); !saved) {
            Warn("{}", saved.error().message);
            return false;
        }
        _changed = false;
        return true;
    }

    static Value ValueOf(const Json& value)
    {
        if (value.is_number_integer() && value >= std::numeric_limits<int>::min() &&
            value <= std::numeric_limits<int>::max())
            return value.get<int>();
        if (value.is_number_float() && std::isfinite(value.get<double>()) &&
            std::abs(value.get<double>()) <= std::numeric_limits<float>::max())
            return value.get<float>();
        if (value.is_string())
            return value.get<std::string>();
        return Kept{value};
    }

    template <class T>
    static std::optional<T> NumberIn(std::string_view text)
    {
        T number{};
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
    }

    Store()
    {
        // Anything but a readable file there is a damaged one, a FIFO or a folder too.
        if (!files::Exists(_path))
            return;
        const Result<std::string> text = files::Read(_path);
        const std::optional<Json> document = text ? json::ParseObject(*text) : std::nullopt;
        if (!document) {
            files::SetAside(_path);
            _setAside = true;
            return;
        }
        for (const auto& [key, value] : document->items())
            _values.emplace(key, ValueOf(value));
    }

    const files::Path _path = files::DataFolder() / "prefs.json";
    std::mutex _mutex;
    std::map<std::string, Value, std::less<>> _values;
    bool _changed = false;
    bool _setAside = false;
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

bool Commit(const std::function<void()>& change)
{
    return Store::Instance().Commit(change);
}

bool CommitInt(std::string_view key, int value)
{
    return Commit([&] { SetInt(key, value); });
}

bool CommitBool(std::string_view key, bool value)
{
    return CommitInt(key, value ? 1 : 0);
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

bool WasSetAside()
{
    return Store::Instance().WasSetAside();
}

} // namespace zarnok::prefs
