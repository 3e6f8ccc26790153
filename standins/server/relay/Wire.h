#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

/// The relay's side of docs/protocol, written apart from the app's so that one mistake cannot cancel itself.
namespace zarnok::server::wire {

/// The longest frame, header and body, that a client takes: what the length prefix may say at most.
inline constexpr std::uint64_t kMaxFrame = 1 << 20;

/// A frame's header byte: group * 32 + command.
enum class Header : std::uint8_t {
    FrameUpdate = 0x00,
    Ready = 0x01,
    Start = 0x02,
    Input = 0x03,
    Login = 0x20,
    Ping = 0x21,
    StatusChanged = 0x22,
    Pause = 0x23,
    Resume = 0x24,
    PlayerLeave = 0x25,
    PlayerJoin = 0x26,
    UploadState = 0x27,
    NetworkCheck = 0x28,
};

/// A message body by field number.
class Body {
public:
    /// Nothing for bytes that are no message.
    static std::optional<Body> Parse(std::string_view bytes);

    Body& Set(int field, std::int64_t number);
    Body& Set(int field, std::string bytes);
    Body& Set(int field, const Body& message) { return Set(field, message.Encode()); }

    /// 0 when absent.
    std::int64_t Number(int field) const;
    /// Empty when absent.
    std::string Bytes(int field) const;

    std::string Encode() const;

private:
    std::map<int, std::int64_t> _numbers;
    std::map<int, std::string> _bytes;
};

struct Frame {
    Header header;
    Body body;

    /// A large body is compressed, when that makes it smaller.
    std::string Encode() const;
    /// Whether a client takes it.
    bool Fits() const;
};

/// Removes the first frame from `stream`; nothing while it is incomplete. Throws on what no client would send.
std::optional<Frame> TakeFrame(std::string_view& stream);

} // namespace zarnok::server::wire
