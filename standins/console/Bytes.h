#pragma once

#include <zlib.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zarnok::console {

/// Appends the low `size` bytes of `value`, the most significant first.
inline void AppendNumber(std::string& bytes, std::uint32_t value, int size)
{
    for (int shift = 8 * (size - 1); shift >= 0; shift -= 8)
        bytes.push_back(static_cast<char>(value >> shift));
}

/// Reads what `AppendNumber` wrote. Past the end it yields zeros and stops being `Sound`.
class Reader {
public:
    explicit Reader(std::string_view bytes) : _rest(bytes) {}

    std::string_view Bytes(std::size_t size)
    {
        _sound = _sound && size <= _rest.size();
        const auto bytes = _rest.substr(0, _sound ? size : 0);
        _rest.remove_prefix(bytes.size());
        return bytes;
    }

    std::uint32_t Number(int size)
    {
        std::uint32_t value = 0;
        for (const char byte : Bytes(size))
            value = value << 8 | static_cast<std::uint8_t>(byte);
        return value;
    }

    std::string_view Rest() const { return _rest; }
    bool Sound() const { return _sound; }

private:
    std::string_view _rest;
    bool _sound = true;
};

inline std::uint32_t Checksum(std::string_view bytes)
{
    return crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size());
}

/// The envelope of the ROM, the machine state and both kinds of file: a tag, the body's checksum, the body.
inline std::string Seal(std::string_view tag, std::string_view body)
{
    std::string sealed(tag);
    AppendNumber(sealed, Checksum(body), 4);
    return sealed.append(body);
}

/// The body, if the tag and the checksum are right.
inline std::optional<std::string_view> Unseal(std::string_view tag, std::string_view sealed)
{
    Reader reader(sealed);
    const bool tagged = reader.Bytes(tag.size()) == tag;
    const auto checksum = reader.Number(4);
    if (!tagged || !reader.Sound() || checksum != Checksum(reader.Rest()))
        return std::nullopt;
    return reader.Rest();
}

} // namespace zarnok::console
