// The frames that docs/multiplayer.md gives byte by byte, decoded by the client's own reader and described with the
// field names of docs/protocol, so that a relay written from the docs alone speaks what the client reads.

#include "multiplayer/messages/FrameReader.h"
#include "tests/multiplayer/ScriptedRelay.h"

#include <gmock/gmock.h>

#include <fstream>
#include <iterator>
#include <set>
#include <sstream>

namespace zarnok {
namespace {

using namespace proto;

// A file that cannot be read gives an empty text. The tests notice it by too few examples, or by a
// message name that at() does not find.
std::string ReadDoc(const std::string& name)
{
    std::ifstream in(std::string(ZARNOK_DOCS_DIR) + "/" + name);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A line such as "optional int32 frame = 1;" becomes the four words optional, int32, frame and 1,
// and "NAME = 3;" becomes two.
std::vector<std::string> Words(std::string line)
{
    std::ranges::replace_if(line, [](char c) { return c == ';' || c == '=' || c == '{' || c == '}'; }, ' ');
    std::istringstream in(line);
    return {std::istream_iterator<std::string>(in), std::istream_iterator<std::string>()};
}

/// The names that the .proto files give to field and enumeration numbers.
struct Schema {
    struct Field {
        std::string type;
        std::string name;
    };
    std::map<std::string, std::map<int, Field>> messages;
    std::map<std::string, std::map<int, std::string>> enums;

    // Goes line by line, with message and enumeration naming the block that the line is in. It
    // counts on one field or value per line and on blocks that are not nested, since a closing
    // brace ends both.
    Schema()
    {
        for (const char* file : {"protocol/msg_system.proto", "protocol/msg_ingame.proto"}) {
            std::istringstream in(ReadDoc(file));
            std::string message;
            std::string enumeration;
            for (std::string line; std::getline(in, line);) {
                const auto words = Words(line.substr(0, line.find("//")));
                if (words.size() >= 2 && words[0] == "message") {
                    message = words[1];
                    // Makes an entry even for a message without fields, which Describer would
                    // otherwise fail to find.
                    messages[message];
                } else if (words.size() >= 2 && words[0] == "enum") {
                    enumeration = words[1];
                } else if (words.size() >= 4 && (words[0] == "optional" || words[0] == "required")) {
                    messages[message][std::stoi(words[3])] = {words[1], words[2]};
                } else if (words.size() == 2 && !enumeration.empty()) {
                    // Taken only inside an enumeration: a line like syntax = "proto2" has two
                    // words as well, and stoi would throw on the second.
                    enums[enumeration][std::stoi(words[1])] = words[0];
                }
                if (line.find('}') != std::string::npos) {
                    message.clear();
                    enumeration.clear();
                }
            }
        }
    }
};

const Schema& TheSchema()
{
    // Read once, at the first use, and kept until the program ends, so a Describer can hold a
    // reference into it.
    static const Schema schema;
    return schema;
}

// Declared ahead because Describer calls it for nested messages, while its body needs a complete
// Describer.
template <class M>
std::string Describe(const M& message, const std::string& schemaName);

/// Lists the fields that a decoded message holds, as "name: value", the way the document writes them.
class Describer {
public:
    explicit Describer(const std::string& schemaName) : _fields(TheSchema().messages.at(schemaName)) {}

    // M::Fields hands the fields of a message to these three overloads. A required field is listed
    // even when it is zero or false.
    template <class T>
    void operator()(int number, const T& value, Required /*written*/)
    {
        Add(number, value);
    }

    // A field at its default is left out. type_identity_t keeps byDefault out of the deduction, so
    // T is the type of the field and the default is converted to it.
    template <class T>
    void operator()(int number, const T& value, std::type_identity_t<T> byDefault = {})
    {
        if (value != byDefault)
            Add(number, value);
    }

    // More specialised than the overload above, so it wins for an optional. A value that is set is
    // listed even if it is 0 or false.
    template <class T>
    void operator()(int number, const std::optional<T>& value)
    {
        if (value)
            Add(number, *value);
    }

    std::string Text() const { return fmt::format("{}", fmt::join(_parts, ", ")); }

private:
    template <class T>
    void Add(int number, const T& value)
    {
        const auto field = _fields.find(number);
        // A failure leaves only Add, so the other fields are still described.
        ASSERT_NE(field, _fields.end()) << "field " << number << " is not in the .proto file";
        _parts.push_back(field->second.name + ": " + Value(field->second.type, value));
    }

    template <class T>
    static std::string Value(const std::string& type, const T& value)
    {
        // bool has to come before the integral types, being one of them, or it would print as 1 or
        // 0. Enumerations and nested messages are looked up by the type name from the .proto file,
        // and whatever fits no other case is taken for a message.
        if constexpr (std::is_same_v<T, bool>)
            return value ? "true" : "false";
        else if constexpr (std::is_enum_v<T>)
            return TheSchema().enums.at(type).at(static_cast<int>(value));
        else if constexpr (std::is_integral_v<T>)
            return std::to_string(value);
        else if constexpr (std::is_same_v<T, std::string>)
            return '"' + value + '"';
        else if constexpr (std::is_same_v<T, std::vector<uint8_t>>)
            return fmt::format("[{:02X}]", fmt::join(value, " "));
        else
            return '{' + Describe(value, type) + '}';
    }

    const std::map<int, Schema::Field>& _fields;
    std::vector<std::string> _parts;
};

template <class M>
std::string Describe(const M& message, const std::string& schemaName)
{
    Describer describer(schemaName);
    M::Fields(message, describer);
    return describer.Text();
}

/// How the client reads one kind of frame, known by its sender and its header without the gzip bit.
struct Kind {
    std::string_view from;
    // The group times 32 plus the command: group 1 and command 4 give 0x24. The client and the
    // relay use the same header for different messages, so it identifies a kind only together with
    // the sender.
    uint8_t header;
    /// The body's description in the document's words, or the error that makes the client refuse the frame.
    Result<std::string> (*describe)(const std::optional<std::string>& body, const std::string& schemaName);
    std::string_view schemaName;
    /// What the client's writer makes of the frame, for those that it sends.
    std::string (*write)(int group, int command, const std::optional<std::string>& body) = nullptr;
};

Result<std::string> WithoutBody(const std::optional<std::string>& /*body*/, const std::string& /*schemaName*/)
{
    return std::string("no body");
}

template <class M>
Result<std::string> DescribeAs(const std::optional<std::string>& body, const std::string& schemaName)
{
    // As the client's handlers do: only the answers with a required field cannot come without a body.
    constexpr bool kNeedsBody = std::is_same_v<M, LoginResponse> || std::is_same_v<M, MessagePauseResponse>;
    if (!body && kNeedsBody)
        return Error{"no body"};
    const auto message = ProtoSerializer<M>::Deserialize(body.value_or(""));
    if (!message)
        return message.error();
    const std::string text = Describe(*message, schemaName);
    // A body whose fields are all left out as defaults reads the same as a missing one.
    return text.empty() ? "no body" : text;
}

std::string WriteWithoutBody(int group, int command, const std::optional<std::string>& /*body*/)
{
    return SocketMessage::ToArray(group, command);
}

// Decodes the body and encodes it again, so the result equals the document's bytes only if the
// client's writer would choose them too. The decoding is not checked here, so the body must be one
// that describe has accepted.
template <class M>
std::string Rewrite(int group, int command, const std::optional<std::string>& body)
{
    const auto frame = SocketMessage::ToArray(group, command, *ProtoSerializer<M>::Deserialize(body.value_or("")));
    return frame ? *frame : "the writer fails: " + frame.error().message;
}

// The first test looks up each frame here, and the second demands an example for each row, so a
// new row also needs a line in the document. The relay's rows have no writer.
const Kind kKinds[] = {
    {"client", 0x20, &DescribeAs<LoginRequest>, "LoginRequest", &Rewrite<LoginRequest>},
    {"client", 0x01, &WithoutBody, "", &WriteWithoutBody},
    {"client", 0x03, &DescribeAs<MessageInput>, "MessageInput", &Rewrite<MessageInput>},
    {"client", 0x21, &DescribeAs<PingRequest>, "PingRequest", &Rewrite<PingRequest>},
    {"client", 0x23, &DescribeAs<MessagePauseRequest>, "MessagePauseRequest", &Rewrite<MessagePauseRequest>},
    {"client", 0x24, &DescribeAs<MessageResumeRequest>, "MessageResumeRequest", &Rewrite<MessageResumeRequest>},
    {"client", 0x27, &DescribeAs<UploadGameState>, "UploadGameState", &Rewrite<UploadGameState>},
    {"client", 0x28, &WithoutBody, "", &WriteWithoutBody},
    {"relay", 0x00, &DescribeAs<FrameInfo>, "FrameInfo"},
    {"relay", 0x02, &DescribeAs<MessageFrameStart>, "MessageFrameStart"},
    {"relay", 0x20, &DescribeAs<LoginResponse>, "LoginResponse"},
    {"relay", 0x21, &DescribeAs<PingResponse>, "PingResponse"},
    {"relay", 0x22, &DescribeAs<MessageMachineStatusChanged>, "MessageMachineStatusChanged"},
    {"relay", 0x23, &DescribeAs<MessagePauseResponse>, "MessagePauseResponse"},
    {"relay", 0x24, &DescribeAs<MessageResumeResponse>, "MessageResumeResponse"},
    {"relay", 0x25, &DescribeAs<PlayerLeaveResponse>, "PlayerLeaveResponse"},
    {"relay", 0x26, &DescribeAs<PlayerJoinResponse>, "PlayerJoinResponse"},
    {"relay", 0x28, &WithoutBody, ""},
};

struct Example {
    std::string from;
    std::string frame;
    std::string holds;
    std::string bytes;
};

// Blanks and backticks go from both ends in any mix, while those inside stay: " `01 28` " becomes
// "01 28".
std::string Trim(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '`'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '`'))
        text.remove_suffix(1);
    return std::string(text);
}

/// The rows of the table under "## Frames, byte by byte".
std::vector<Example> Examples()
{
    std::istringstream in(ReadDoc("multiplayer.md"));
    std::vector<Example> examples;
    bool inSection = false;
    for (std::string line; std::getline(in, line);) {
        if (line.starts_with("## "))
            inSection = line == "## Frames, byte by byte";
        if (!inSection || !(line.starts_with("| client |") || line.starts_with("| relay |")))
            continue;
        std::vector<std::string> cells;
        // The first bar is cut off, as it would give an empty first cell. Each turn adds a cell
        // before it reads, so the read that fails at the end leaves one too many: four columns
        // make five cells, and pop_back takes the last away.
        for (std::istringstream row(line.substr(1)); std::getline(row, cells.emplace_back(), '|');)
            cells.back() = Trim(cells.back());
        cells.pop_back();
        EXPECT_EQ(cells.size(), 4U) << line;
        // A row with another number of cells has been reported above and is left out, so the
        // indices stay in range.
        if (cells.size() == 4)
            examples.push_back({cells[0], cells[1], cells[2], cells[3]});
    }
    return examples;
}

/// The frames that the client's reader finds in the bytes, each as its description.
std::vector<std::string> Read(const Example& example)
{
    std::vector<std::string> read;
    FrameReader reader([&](const SocketMessage& frame) {
        const auto header = static_cast<uint8_t>(frame.groupId << 5 | frame.command);
        const auto kind = std::ranges::find_if(
            kKinds, [&](const Kind& kind) { return kind.from == example.from && kind.header == header; });
        if (kind == std::end(kKinds)) {
            read.push_back(fmt::format("a header {:02X} that the client does not expect", header));
            return;
        }
        const auto text = kind->describe(frame.buffer, std::string(kind->schemaName));
        read.push_back(text ? *text : "refused: " + text.error().message);
        // Compares the whole frame, with its length and header, and only for kinds that the client
        // sends. A refused body is passed over because Rewrite could not decode it.
        if (kind->write && text)
            EXPECT_EQ(kind->write(frame.groupId, frame.command, frame.buffer), Hex(example.bytes))
                << "the client writes " << example.frame << " otherwise";
    });
    // Twice over, so that bytes left over after the frame would spoil the second.
    if (!reader.Feed(Hex(example.bytes) + Hex(example.bytes)))
        read.emplace_back("refused by the frame reader");
    return read;
}

TEST(WireExamples, TheClientReadsEachFrameOfTheDocsAsTheyDescribeIt)
{
    const std::vector<Example> examples = Examples();
    ASSERT_GE(examples.size(), 20U) << "the table of docs/multiplayer.md was not found";
    for (const Example& example : examples) {
        SCOPED_TRACE(example.from + " " + example.frame + ": " + example.bytes);
        const std::vector<std::string> read = Read(example);
        // A refusal may stop the reader before the second copy, so the number of results is left
        // open. Otherwise both copies must give the same description, with nothing besides.
        if (example.holds.starts_with("refused"))
            EXPECT_THAT(read, testing::Contains(testing::StartsWith("refused")));
        else
            EXPECT_THAT(read, testing::ElementsAre(example.holds, example.holds));
    }
}

TEST(WireExamples, TheDocsShowEveryFrameThatTheClientSendsOrReads)
{
    std::set<std::pair<std::string, int>> shown;
    for (const Example& example : Examples()) {
        FrameReader reader(
            [&](const SocketMessage& frame) { shown.emplace(example.from, frame.groupId << 5 | frame.command); });
        // Feed may fail only for an example that is meant to be refused; frames found before that
        // still count as shown.
        EXPECT_TRUE(reader.Feed(Hex(example.bytes)) || example.holds.starts_with("refused")) << example.bytes;
    }
    for (const Kind& kind : kKinds)
        EXPECT_TRUE(shown.contains({std::string(kind.from), kind.header}))
            << "no example of " << kind.from << " " << fmt::format("{:02X}", kind.header);
}

} // namespace
} // namespace zarnok
