#pragma once

#include "platform/scene/Geometry.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace zarnok {

class Object;

namespace MyUtilities {

/// Among the roots of the active scene.
Object* FindRootObject(std::string_view name);
/// Depth first below `root`, which may be null and is not itself compared.
Object* FindObject(const Object* root, std::string_view name);
Object* FindChildObject(const Object* root, std::string_view name);
std::vector<Object*> FindActiveChildObjects(const Object* root);

// The digest of a file in upper-case hex, or nothing when it cannot be read. Without "Hex", the pairs are joined by
// "-".
std::optional<std::string> HashMD5(const std::filesystem::path& filePath);
std::optional<std::string> HashMD5Hex(const std::filesystem::path& filePath);
std::optional<std::string> HashSHA1(const std::filesystem::path& filePath);
std::optional<std::string> HashSHA1Hex(const std::filesystem::path& filePath);

using Macros = std::map<std::string, std::string, std::less<>>;
/// Replaces "{key}" by its value, or by "[key_missing]". Values are expanded in turn; a key met again inside its own
/// value stays as it is.
std::string ReplaceTextMacros(std::string_view input, const Macros& macro, char charBeginMacro = '{',
                              char charEndMacro = '}');
std::string RemoveQuotationMarks(std::string_view text);
/// Turns each run of two or more blanks into one space.
std::string NormalizeWhitespaces(std::string_view text);

// The converters give nothing when a part is no number of the type, an empty part included.
template <class Number>
std::optional<std::vector<Number>> ConvertStringToArray(std::string_view content, char splitChar);
inline constexpr auto ConvertStringToArrayByte = ConvertStringToArray<std::uint8_t>;
inline constexpr auto ConvertStringToArraySByte = ConvertStringToArray<std::int8_t>;
inline constexpr auto ConvertStringToArrayShort = ConvertStringToArray<std::int16_t>;
inline constexpr auto ConvertStringToArrayUShort = ConvertStringToArray<std::uint16_t>;
inline constexpr auto ConvertStringToArrayInt = ConvertStringToArray<std::int32_t>;
inline constexpr auto ConvertStringToArrayUInt = ConvertStringToArray<std::uint32_t>;
inline constexpr auto ConvertStringToArrayFloat = ConvertStringToArray<float>;
inline constexpr auto ConvertStringToArrayDouble = ConvertStringToArray<double>;

using Vector3 = std::array<float, 3>;
std::optional<Vec2> ConvertStringToVector2(std::string_view content, char splitChar);
std::optional<Vector3> ConvertStringToVector3(std::string_view content, char splitChar);
/// `splitChar` separates the vectors, `splitChar2` their coordinates.
std::optional<std::vector<Vec2>> ConvertStringToArrayVector2(std::string_view content, char splitChar, char splitChar2);
std::optional<std::vector<Vector3>> ConvertStringToArrayVector3(std::string_view content, char splitChar,
                                                                char splitChar2);
std::istringstream ConvertStringToStream(std::string_view content);
std::string ConvertArrayIntToString(std::span<const int> content, char mergeChar);
std::string ConvertArrayFloatToString(std::span<const float> content, char mergeChar);

template <class List>
std::vector<std::string> ConvertListObjectToArrayString(const List& list)
{
    std::vector<std::string> texts;
    for (const auto& element : list)
        texts.push_back((std::ostringstream() << element).str());
    return texts;
}

inline void Swap(int& a, int& b)
{
    std::swap(a, b);
}

/// Runs `doJob` and then `callback` on a new thread that nobody waits for, so both must own what they use.
void StartThread(std::function<void()> doJob, std::function<void()> callback = {});

// Debug drawing shows nothing in a shipped app.
void DrawDebugLine(const auto&...) {}
void DrawDebugCircle(const auto&...) {}
void DrawDebugArc(const auto&...) {}

} // namespace MyUtilities
} // namespace zarnok
