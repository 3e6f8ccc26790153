/*
 * Finds objects in a scene, hashes files, expands macros, and turns text into numbers and back. A
 * failed search, read or parse comes back as a null pointer or an empty optional. The list and
 * vector parsers all go through ParseEach and ParseNumber, so they share one rule: a single part
 * that does not parse rejects the whole text.
 */
#include "frame/utility/MyUtilities.h"

#include "platform/codec/Digest.h"
#include "platform/codec/Strings.h"
#include "platform/scene/World.h"
#include "platform/storage/Files.h"

#include <re2/re2.h>

#include <limits>
#include <thread>

namespace zarnok::MyUtilities {
namespace {

// Nullopt means that the file could not be read; an empty file still has a hash. The whole content
// is held in memory. The separator goes between bytes only, so the 16 bytes of an MD5 give 32
// digits, or 47 characters with dashes.
std::optional<std::string> HashFile(const files::Path& path, std::string (*algorithm)(std::string_view),
                                    std::string_view separator)
{
    const Result<std::string> content = files::Read(path);
    if (!content)
        return std::nullopt;
    std::string text;
    for (const char byte : algorithm(*content))
        text.append(text.empty() ? "" : separator).append(digest::Hex({&byte, 1}));
    return text;
}

// Holds the macros by reference and the keys as views, so the map and the input must outlive the
// expansion. The open list is the stack of keys whose values are being expanded.
struct MacroExpander {
    const Macros& macros;
    char begin;
    char end;
    std::vector<std::string_view> open;

    std::string Expand(std::string_view text)
    {
        std::string result;
        while (true) {
            const std::size_t first = text.find(begin);
            // The search for the end mark starts after the begin mark, so both may be the same
            // character. A begin mark without an end leaves the rest of the text as it is.
            const std::size_t last = first == std::string_view::npos ? first : text.find(end, first + 1);
            if (last == std::string_view::npos)
                return result.append(text);
            result.append(text.substr(0, first)).append(ValueOf(text.substr(first + 1, last - first - 1)));
            text.remove_prefix(last + 1);
        }
    }

    std::string ValueOf(std::string_view key)
    {
        const auto found = macros.find(key);
        if (found == macros.end())
            return fmt::format("[{}_missing]", key);
        // A key that is already being expanded is written back with its marks, which stops endless
        // recursion. With A = "x{B}" and B = "{A}", the text "{A}" becomes "x{A}".
        if (std::ranges::find(open, key) != open.end())
            return fmt::format("{}{}{}", begin, key, end);
        open.push_back(key);
        std::string value = Expand(found->second);
        // Taken off again so that the same macro can occur twice side by side.
        open.pop_back();
        return value;
    }
};

template <class Number>
std::optional<Number> ParseNumber(std::string_view text)
{
    if constexpr (std::is_integral_v<Number>) {
        // The range check comes before the cast: "300" for a std::uint8_t is refused and does not
        // become 44.
        if (const auto value = strings::ParseInt64(text); value && std::in_range<Number>(*value))
            return static_cast<Number>(*value);
    } else {
        // Infinity and NaN fail this comparison too.
        if (const auto value = strings::ParseDouble(text);
            value && std::abs(*value) <= std::numeric_limits<Number>::max())
            return static_cast<Number>(*value);
    }
    return std::nullopt;
}

template <class T, class Parse>
std::optional<std::vector<T>> ParseEach(std::span<const std::string> parts, Parse parse)
{
    std::vector<T> values;
    for (const std::string& part : parts) {
        const std::optional<T> value = parse(part);
        if (!value)
            return std::nullopt;
        values.push_back(*value);
    }
    return values;
}

std::optional<std::vector<float>> ParseCoordinates(std::string_view content, char separator, std::size_t count)
{
    std::vector<std::string> parts = strings::Split(content, separator);
    // Gives the callers exactly the elements they index. Surplus parts are dropped; missing ones
    // become empty strings, which are parsed like the others.
    parts.resize(count);
    return ParseEach<float>(parts, ParseNumber<float>);
}

} // namespace

Object* FindRootObject(std::string_view name)
{
    const std::vector<Object*> roots = World::SceneRoots();
    const auto found = std::ranges::find(roots, name, &Object::name);
    return found == roots.end() ? nullptr : *found;
}

// Searches depth first and does not compare the root itself. A match deep inside the first child
// is found before a second child of that name.
Object* FindObject(const Object* root, std::string_view name)
{
    if (!root)
        return nullptr;
    for (const auto& child : root->Children()) {
        if (Object* found = child->name == name ? child.get() : FindObject(child.get(), name))
            return found;
    }
    return nullptr;
}

Object* FindChildObject(const Object* root, std::string_view name)
{
    return root ? root->FindChild(name) : nullptr;
}

std::vector<Object*> FindActiveChildObjects(const Object* root)
{
    std::vector<Object*> active;
    if (!root)
        return active;
    for (const auto& child : root->Children()) {
        if (child->IsActive())
            active.push_back(child.get());
    }
    return active;
}

std::optional<std::string> HashMD5(const std::filesystem::path& filePath)
{
    return HashFile(filePath, digest::Md5, "-");
}

std::optional<std::string> HashMD5Hex(const std::filesystem::path& filePath)
{
    return HashFile(filePath, digest::Md5, "");
}

std::optional<std::string> HashSHA1(const std::filesystem::path& filePath)
{
    return HashFile(filePath, digest::Sha1, "-");
}

std::optional<std::string> HashSHA1Hex(const std::filesystem::path& filePath)
{
    return HashFile(filePath, digest::Sha1, "");
}

std::string ReplaceTextMacros(std::string_view input, const Macros& macro, char charBeginMacro, char charEndMacro)
{
    return MacroExpander{macro, charBeginMacro, charEndMacro}.Expand(input);
}

std::string RemoveQuotationMarks(std::string_view text)
{
    // The size check keeps a lone quotation mark from counting as both ends. Only one pair is
    // removed.
    const bool quoted = text.size() > 1 && text.starts_with('"') && text.ends_with('"');
    return std::string(quoted ? text.substr(1, text.size() - 2) : text);
}

std::string NormalizeWhitespaces(std::string_view text)
{
    // Only runs of two or more are replaced, so a single tab or newline stays.
    static const RE2 run(R"([\s\v\p{Z}]{2,})");
    std::string result(text);
    RE2::GlobalReplace(&result, run, " ");
    return result;
}

template <class Number>
std::optional<std::vector<Number>> ConvertStringToArray(std::string_view content, char splitChar)
{
    return ParseEach<Number>(strings::Split(content, splitChar), ParseNumber<Number>);
}

// The template's body is visible only here, so each number type that callers use needs its own
// line.
template std::optional<std::vector<std::uint8_t>> ConvertStringToArray(std::string_view, char);
template std::optional<std::vector<std::int8_t>> ConvertStringToArray(std::string_view, char);
template std::optional<std::vector<std::int16_t>> ConvertStringToArray(std::string_view, char);
template std::optional<std::vector<std::uint16_t>> ConvertStringToArray(std::string_view, char);
template std::optional<std::vector<std::int32_t>> ConvertStringToArray(std::string_view, char);
template std::optional<std::vector<std::uint32_t>> ConvertStringToArray(std::string_view, char);
template std::optional<std::vector<float>> ConvertStringToArray(std::string_view, char);
template std::optional<std::vector<double>> ConvertStringToArray(std::string_view, char);

std::optional<Vec2> ConvertStringToVector2(std::string_view content, char splitChar)
{
    const auto values = ParseCoordinates(content, splitChar, 2);
    return values ? std::optional(Vec2{(*values)[0], (*values)[1]}) : std::nullopt;
}

std::optional<Vector3> ConvertStringToVector3(std::string_view content, char splitChar)
{
    const auto values = ParseCoordinates(content, splitChar, 3);
    return values ? std::optional(Vector3{(*values)[0], (*values)[1], (*values)[2]}) : std::nullopt;
}

// With ';' and ',' the text "1,2;3,4" gives (1, 2) and (3, 4).
std::optional<std::vector<Vec2>> ConvertStringToArrayVector2(std::string_view content, char splitChar, char splitChar2)
{
    return ParseEach<Vec2>(strings::Split(content, splitChar),
                           [&](std::string_view item) { return ConvertStringToVector2(item, splitChar2); });
}

std::optional<std::vector<Vector3>> ConvertStringToArrayVector3(std::string_view content, char splitChar,
                                                                char splitChar2)
{
    return ParseEach<Vector3>(strings::Split(content, splitChar),
                              [&](std::string_view item) { return ConvertStringToVector3(item, splitChar2); });
}

std::istringstream ConvertStringToStream(std::string_view content)
{
    return std::istringstream(std::string(content));
}

std::string ConvertArrayIntToString(std::span<const int> content, char mergeChar)
{
    return fmt::format("{}", fmt::join(content, {&mergeChar, 1}));
}

std::string ConvertArrayFloatToString(std::span<const float> content, char mergeChar)
{
    return fmt::format("{}", fmt::join(content, {&mergeChar, 1}));
}

// Nothing waits for the thread, so whatever the two functions use must stay alive after the caller
// returns. The callback is optional and runs on the new thread, not the caller's. An exception
// that leaves either one ends the program.
void StartThread(std::function<void()> doJob, std::function<void()> callback)
{
    std::thread([doJob = std::move(doJob), callback = std::move(callback)] {
        doJob();
        if (callback)
            callback();
    }).detach();
}

} // namespace zarnok::MyUtilities
