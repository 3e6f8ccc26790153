/*
 * Holds the preferences in one process-wide map, read from JSON at first use and written back
 * whole. The free functions at the end forward to that store: the setters change memory and mark
 * it changed, and `Save` or `Commit` carries it to disk. `Commit` also journals the old values, so
 * that a write that is not done can be undone key by key. One recursive mutex guards the map, the
 * journal and the changed flag.
 */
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
        // C++ lets just one thread build this while others wait, so the file is loaded once even
        // if several threads ask first together.
        static Store store;
        return store;
    }

    template <class T>
    T Get(std::string_view key, T fallback)
    {
        const Lock lock(_mutex);
        const auto found = _values.find(key);
        if (found == _values.end())
            return fallback;
        // The held type must match exactly: a key with the int 3 gives `fallback` to GetFloat,
        // while one with the text "3" goes on to be parsed and gives 3.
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
        const Lock lock(_mutex);
        SetHeld(key, std::move(value));
    }

    files::Outcome Commit(const std::function<void()>& change)
    {
        // One lock from the change to the undo: the setters take it again on this thread, and no other thread can
        // change the store, or save a half of this change, in between.
        const Lock lock(_mutex);
        _journal.emplace();
        change();
        // Taken out before the save, so that `Note` stops recording once the change is complete.
        Journal journal = *std::exchange(_journal, std::nullopt);
        const files::Outcome saved = SaveHeld();
        if (saved != files::Outcome::NotDone)
            return files::Told(saved);
        // If "volume" held 5 and the commit set 7, the journal gives back 5; a key that the commit
        // added has no old value and is erased. `_changed` is not reset here, so a later `Save`
        // may write the same values again.
        for (auto& [key, before] : journal) {
            if (before)
                _values.insert_or_assign(key, std::move(*before));
            else
                _values.erase(key);
        }
        return saved;
    }

    // These two need no lock: the constructor sets the flags and nothing changes them afterwards.
    bool WasSetAside() const { return _setAside; }
    bool CouldNotRead() const { return _unreadable; }

    bool Has(std::string_view key)
    {
        const Lock lock(_mutex);
        return _values.contains(key);
    }

    void Delete(std::string_view key)
    {
        const Lock lock(_mutex);
        // Noted before the erase, while the old value can still be copied from the map.
        Note(key);
        // `|=` keeps an earlier change pending, which a plain assignment would forget when the key
        // is not there.
        _changed |= _values.erase(std::string(key)) > 0;
    }

    void Clear()
    {
        const Lock lock(_mutex);
        // Each key goes into the journal, so a commit that clears the store can be undone in full.
        for (const auto& entry : _values)
            Note(entry.first);
        _changed |= !_values.empty();
        _values.clear();
    }

    bool Save()
    {
        const Lock lock(_mutex);
        return files::Done(SaveHeld());
    }

private:
    /// A value that no getter can read, written back as it stands so that a newer version or a hand edit loses nothing.
    struct Kept {
        Json value;
        // `SetHeld` compares whole values, and a variant can be compared only if each of its types
        // can.
        bool operator==(const Kept&) const = default;
    };
    using Value = std::variant<int, float, std::string, Kept>;
    /// What each key that a commit changes held before it, nothing for a key that was not there.
    using Journal = std::map<std::string, std::optional<Value>, std::less<>>;
    using Lock = std::scoped_lock<std::recursive_mutex>;

    // Merges lambdas into one visitor. In `SaveHeld` the lambda that names `Kept` wins over the
    // generic one, which serves the int, the float and the string.
    template <class... Visitors>
    struct Overloaded : Visitors... {
        using Visitors::operator()...;
    };

    // The lock is held for these.
    void Note(std::string_view key)
    {
        // The first note of a key stands: a commit that takes a key from 1 to 2 and then to 3
        // still goes back to 1. Outside a commit there is no journal and nothing is recorded.
        if (!_journal || _journal->contains(key))
            return;
        const auto found = _values.find(key);
        _journal->emplace(key, found == _values.end() ? std::nullopt : std::optional(found->second));
    }

    // Setting a key to what it already holds leaves `_changed` alone and so causes no write. The
    // int 1 and the float 1 count as different, for variants that hold different types are never
    // equal.
    template <class T>
    void SetHeld(std::string_view key, T value)
    {
        Note(key);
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

    files::Outcome SaveHeld()
    {
        // Tested ahead of `_changed`, so in such a run each commit is undone and `Save` gives
        // false, even when there is nothing to write.
        if (_unreadable) {
            Warn("{} could not be read at start, so it is not written over", _path.string());
            return files::Outcome::NotDone;
        }
        if (!_changed)
            return files::Outcome::Durable;
        Json document = Json::object();
        for (const auto& [key, value] : _values)
            document[key] = std::visit(
                Overloaded{[](const Kept& kept) { return kept.value; }, [](const auto& held) { return Json(held); }},
                value);
        const files::Written saved = files::Replace(_path, json::Write(document, 1));
        // An error and `Done()` are separate questions: a write can report an error here and still
        // have put the new file in place.
        if (!saved)
            Warn("{}", saved.error().message);
        // Done, the file holds these values, durable or not.
        if (saved.Done())
            _changed = false;
        return saved.outcome();
    }

    // Takes a number only if it fits the type that the getters use. 2147483648 is above the int
    // range and 1e39 above the float range, so both become `Kept` and go back to the file
    // unchanged, as do booleans, nulls, arrays and objects.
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

    // The whole text has to be the number: "42" gives 42, but "42px" stops early and " 42" fails
    // at once, since from_chars skips no spaces.
    template <class T>
    static std::optional<T> NumberIn(std::string_view text)
    {
        T number{};
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
    }

    Store()
    {
        const files::Contents contents = files::ReadContents(_path);
        if (contents.found == files::Contents::Found::Unreadable) {
            Warn("{}; the settings are kept as they stand and not written this run", contents.reason);
            _unreadable = true;
            return;
        }
        // Anything else there that is not a file of settings is a damaged one, a FIFO, a folder or a dangling link too.
        if (contents.found == files::Contents::Found::Missing && !files::Exists(_path))
            return;
        // Bytes that do not parse and a path that holds no regular file meet here: both leave no
        // document, so the path is set aside and the store starts empty.
        const auto document =
            contents.found == files::Contents::Found::Bytes ? json::ParseObject(contents.bytes) : std::nullopt;
        if (!document) {
            files::SetAside(_path);
            _setAside = true;
            return;
        }
        // `_changed` stays false, since the map now matches the file, and a run that changes
        // nothing writes nothing.
        for (const auto& [key, value] : document->items())
            _values.emplace(key, ValueOf(value));
    }

    const files::Path _path = files::DataFolder() / "prefs.json";
    std::recursive_mutex _mutex;
    // `std::less<>` lets a lookup compare the string_view itself, without building a string for
    // it.
    std::map<std::string, Value, std::less<>> _values;
    /// Set while a commit runs, which holds the lock.
    std::optional<Journal> _journal;
    bool _changed = false;
    bool _setAside = false;
    bool _unreadable = false;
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
    // Only 1 counts as true, so an int 2 from a hand edit reads as false, whatever the fallback.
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

files::Outcome Commit(const std::function<void()>& change)
{
    return Store::Instance().Commit(change);
}

files::Outcome CommitInt(std::string_view key, int value)
{
    // `SetInt` takes the store's lock a second time on this thread and notes the key in the
    // journal that `Commit` has opened.
    return Commit([&] { SetInt(key, value); });
}

files::Outcome CommitBool(std::string_view key, bool value)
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

bool CouldNotRead()
{
    return Store::Instance().CouldNotRead();
}

} // namespace zarnok::prefs
