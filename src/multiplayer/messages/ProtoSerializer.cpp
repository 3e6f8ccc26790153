/*
 * Turns messages into bytes and back through the one Fields list of each message, which accepts
 * either a FieldWriter or a FieldReader as its visitor. Writing walks the list once. Reading walks
 * it once for each field on the wire, and the reader fills the member whose number matches; a
 * field that no member claims is kept as raw bytes. Nested messages recurse through Write and
 * Merge, and a bare enumeration has overloads of its own.
 */
#include "multiplayer/messages/ProtoSerializer.h"

#include <protozero/pbf_reader.hpp>
#include <protozero/pbf_writer.hpp>

#include <limits>
#include <stdexcept>

// protozero reports bad input by throwing, so the rules added here do too; both end at the two public functions.
namespace zarnok {
namespace {

using protozero::pbf_wire_type;
using FieldNumber = protozero::pbf_tag_type;

template <class T>
concept SubMessage = std::derived_from<T, proto::Message>;

template <class T>
concept Varint = std::is_integral_v<T> || std::is_enum_v<T>;

void Require(bool condition, const char* fault)
{
    if (!condition)
        throw std::invalid_argument(fault);
}

// Widens through int64_t, so negative numbers are sign-extended: an int32_t of -1 goes out as 64
// one bits.
template <Varint T>
uint64_t ToWire(T value)
{
    if constexpr (std::is_enum_v<T>)
        Require(IsMember(value), "value outside its enumeration");
    return static_cast<uint64_t>(static_cast<int64_t>(value));
}

template <Varint T>
T FromWire(uint64_t wire)
{
    // bool needs a branch of its own, since std::make_unsigned_t does not accept it.
    if constexpr (std::is_same_v<T, bool>) {
        Require(wire <= 1, "bool that is neither 0 nor 1");
        return wire == 1;
    } else if constexpr (std::is_enum_v<T>) {
        // Going through int32_t first rejects a number that is too wide, instead of cutting it
        // down to a valid member.
        const auto value = static_cast<T>(FromWire<int32_t>(wire));
        Require(IsMember(value), "value outside its enumeration");
        return value;
    } else {
        // A negative number comes either sign-extended to 64 bits or as the bits of its own width.
        const auto value = static_cast<T>(wire);
        // For int32_t, 0xFFFFFFFF passes by its width and gives -1, as does the sign-extended
        // form, while 0x100000000 would be cut to 0 and is refused.
        Require(ToWire(value) == wire || wire <= std::numeric_limits<std::make_unsigned_t<T>>::max(),
                "varint too long for its field");
        return value;
    }
}

// Declared ahead because the field visitors below recurse into nested messages.
template <SubMessage M>
std::string Write(const M& message);

template <SubMessage M>
void Merge(std::string_view bytes, M& message);

class FieldWriter {
public:
    explicit FieldWriter(std::string& out) : _pbf(out) {}

    template <Varint T>
    void operator()(FieldNumber number, T value, proto::Required)
    {
        _pbf.add_uint64(number, ToWire(value));
    }

    // std::type_identity_t keeps the default out of deduction, so the member alone fixes T. A
    // value equal to the default is left out, so the member's own initialiser must give the same
    // value for reading to restore it.
    template <Varint T>
    void operator()(FieldNumber number, T value, std::type_identity_t<T> byDefault = {})
    {
        if (value != byDefault)
            _pbf.add_uint64(number, ToWire(value));
    }

    void operator()(FieldNumber number, const std::string& text)
    {
        if (!text.empty())
            _pbf.add_string(number, text);
    }

    template <class T>
    void operator()(FieldNumber number, const std::optional<T>& value)
    {
        if (!value)
            return;
        // A nested message is written to a string of its own first, since its length precedes it
        // on the wire.
        if constexpr (SubMessage<T>)
            _pbf.add_message(number, Write(*value));
        else
            _pbf.add_bytes(number, reinterpret_cast<const char*>(value->data()), value->size());
    }

private:
    protozero::pbf_writer _pbf;
};

/// Reads the field that `pbf` stands at into the member declared with its number, if there is one.
class FieldReader {
public:
    explicit FieldReader(protozero::pbf_reader& pbf) : _pbf(pbf), _number(pbf.tag()) {}

    void operator()(FieldNumber number, auto& member, auto... /*writing rule*/)
    {
        if (number != _number)
            return;
        _declared = true;
        Read(member);
    }

    bool Declared() const { return _declared; }

private:
    template <Varint T>
    void Read(T& value)
    {
        Expect(pbf_wire_type::varint);
        value = FromWire<T>(_pbf.get_uint64());
    }

    // The member is created on first sight and then kept, so a repeated field adds to it: bytes
    // are appended and a nested message is merged, whereas a plain string is replaced.
    template <class T>
    void Read(std::optional<T>& value)
    {
        if (!value)
            value.emplace();
        Read(*value);
    }

    void Read(std::string& text) { text = Delimited(); }
    void Read(SubMessage auto& message) { Merge(Delimited(), message); }

    void Read(std::vector<uint8_t>& bytes)
    {
        const auto more = Delimited();
        bytes.insert(bytes.end(), more.begin(), more.end());
    }

    std::string_view Delimited()
    {
        Expect(pbf_wire_type::length_delimited);
        const auto view = _pbf.get_view();
        return {view.data(), view.size()};
    }

    void Expect(pbf_wire_type type) const { Require(_pbf.wire_type() == type, "wire type does not fit the field"); }

    protozero::pbf_reader& _pbf;
    FieldNumber _number;
    bool _declared = false;
};

template <SubMessage M>
std::string Write(const M& message)
{
    std::string out;
    FieldWriter writer(out);
    M::Fields(message, writer);
    out += message.unknownFields;
    return out;
}

template <SubMessage M>
void Merge(std::string_view bytes, M& message)
{
    protozero::pbf_reader pbf(bytes.data(), bytes.size());
    // next() consumes the tag, so the start of the field is noted before it. An unknown field 9
    // holding the varint 1 stands as 0x48 0x01; start points at 0x48 and skip() ends after 0x01,
    // so both bytes are kept.
    for (const char* start = bytes.data(); pbf.next(); start = pbf.data().data()) {
        FieldReader reader(pbf);
        M::Fields(message, reader);
        if (!reader.Declared()) {
            pbf.skip();
            message.unknownFields.append(start, pbf.data().data());
        }
    }
}

// An enumeration on its own is a bare varint.
std::string Write(Varint auto value)
{
    std::string out;
    protozero::add_varint_to_buffer(&out, ToWire(value));
    return out;
}

template <Varint T>
void Merge(std::string_view bytes, T& value)
{
    const char* position = bytes.data();
    const char* end = position + bytes.size();
    value = FromWire<T>(protozero::decode_varint(&position, end));
    // The value must fill the range: 0x01 0x02 decodes to 1 but leaves a byte over and fails.
    Require(position == end, "bytes after the value");
}

} // namespace

template <class M>
Result<std::string> ProtoSerializer<M>::Serialize(const M& message)
{
    try {
        return Write(message);
    } catch (const std::exception& fault) {
        return Error{fault.what()};
    }
}

template <class M>
Result<M> ProtoSerializer<M>::Deserialize(std::string_view bytes)
{
    try {
        // A fault midway discards the partly filled message, and the caller gets the error alone.
        M message{};
        Merge(bytes, message);
        return message;
    } catch (const std::exception& fault) {
        return Error{fault.what()};
    }
}

// The template bodies live in this file, so a type needs a line here before other files can link
// against its serializer.
template struct ProtoSerializer<proto::LoginRequest>;
template struct ProtoSerializer<proto::LoginResponse>;
template struct ProtoSerializer<proto::PingRequest>;
template struct ProtoSerializer<proto::PingResponse>;
template struct ProtoSerializer<proto::PlayerInfo>;
template struct ProtoSerializer<proto::MachineStatus>;
template struct ProtoSerializer<proto::MessageMachineStatusChanged>;
template struct ProtoSerializer<proto::MessagePauseRequest>;
template struct ProtoSerializer<proto::MessagePauseResponse>;
template struct ProtoSerializer<proto::MessageResumeRequest>;
template struct ProtoSerializer<proto::MessageResumeResponse>;
template struct ProtoSerializer<proto::PlayerLeaveResponse>;
template struct ProtoSerializer<proto::PlayerJoinResponse>;
template struct ProtoSerializer<proto::UploadGameState>;
template struct ProtoSerializer<proto::IdleCheckRequest>;
template struct ProtoSerializer<proto::MessageFrameStart>;
template struct ProtoSerializer<proto::FrameInfo>;
template struct ProtoSerializer<proto::MessageInput>;
template struct ProtoSerializer<proto::MachineStatusCode>;
template struct ProtoSerializer<proto::PauseStatusCode>;
template struct ProtoSerializer<proto::SystemResultCode>;
template struct ProtoSerializer<proto::IngameResultCode>;

} // namespace zarnok
