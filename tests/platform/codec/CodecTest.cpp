/*
 * Checks the text and compression helpers with inputs at the edge of what they accept. Parsers
 * signal refusal through an empty result, while the JSON getters return a fallback, so the tests
 * look at both outcomes. Gzip data is made by Compress and then damaged or capped before
 * Decompress sees it.
 */
#include "platform/codec/Gzip.h"
#include "platform/codec/Json.h"
#include "platform/codec/Strings.h"

#include <gmock/gmock.h>

namespace zarnok {
namespace {

TEST(Json, RefusesWhatIsMalformedOrTooDeep)
{
    // The brackets are balanced, so only a limit on nesting can refuse this text; the other texts
    // are empty, cut off, or too large for a double.
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    for (const std::string& text : {std::string(), std::string("{\"a\":"), std::string("1e999"), deep})
        EXPECT_FALSE(json::Parse(text)) << text.substr(0, 20);
    EXPECT_FALSE(json::ParseObject("[1]"));
}

TEST(Json, ReadsScalarsAsWhatTheyCanStandFor)
{
    const Json object = *json::Parse(R"({"text": " 12", "number": 12, "big": 4294967296, "huge": 1e30, "flag": "True",
                                         "list": [1], "none": null})");

    EXPECT_EQ(json::GetInt(object, "text"), 12);
    EXPECT_EQ(json::GetString(object, "number"), "12");
    EXPECT_EQ(json::GetInt64(object, "big"), 4294967296);
    EXPECT_TRUE(json::GetBool(object, "flag"));
    // 4294967296 is 2^32, which an unchecked cast to a 32-bit int would turn into 0; the fallback
    // -1 shows that the range is checked.
    for (const char* key : {"big", "huge", "flag", "list", "none", "missing"})
        EXPECT_EQ(json::GetInt(object, key, -1), -1) << key;
    // Looking up a key in an array gives the fallback, just as a missing key does.
    EXPECT_EQ(json::GetString(object["list"], "text", "none"), "none");
    EXPECT_TRUE(json::Array(object, "text").empty());
}

TEST(Json, EscapesEvenBrokenText)
{
    EXPECT_EQ(json::Escape("a\"\\\n\xFF"), "a\\\"\\\\\\n\uFFFD");
}

TEST(Gzip, UnpacksOnlyWholeStreamsWithinTheCap)
{
    const std::string plain(100'000, 'z');
    const std::string packed = gzip::Compress(plain);

    EXPECT_EQ(*gzip::Decompress(packed, plain.size()), plain);
    EXPECT_EQ(*gzip::Decompress(gzip::Compress(""), 0), "");
    // The cap is inclusive: 100,000 bytes pass with a cap of 100,000 but not with 99,999.
    EXPECT_FALSE(gzip::Decompress(packed, plain.size() - 1));
    // The byte cut off belongs to the gzip trailer, so all the compressed data is still there and
    // the stream must be refused for its missing end.
    EXPECT_FALSE(gzip::Decompress(packed.substr(0, packed.size() - 1), plain.size()));
    EXPECT_FALSE(gzip::Decompress("not gzip", plain.size()));
}

TEST(Strings, ChangesCaseBeyondAscii)
{
    EXPECT_EQ(strings::ToUpper("Français, игра"), "FRANÇAIS, ИГРА");
    // A lone lead byte becomes the replacement character instead of spoiling the rest of the text.
    EXPECT_EQ(strings::ToLower("ÜBER\xC3"), "über\uFFFD");
}

TEST(Strings, ParsesOnlyWholeNumbers)
{
    EXPECT_EQ(strings::ParseInt(" +42 "), 42);
    // In base 36 z is 35, so zz is 35 * 36 + 35 = 1295.
    EXPECT_EQ(strings::ParseInt("-zz", 36), -1295);
    for (const char* text : {"", "4 2", "1.5", "+-1", "2147483648"})
        EXPECT_EQ(strings::ParseInt(text), std::nullopt) << text;
    EXPECT_EQ(strings::ParseDouble("0.25"), 0.25);
    EXPECT_EQ(strings::ParseDouble("nan"), std::nullopt);
}

TEST(Strings, FormatLeavesOtherBracesAndItsValuesAlone)
{
    // Inserted values are not scanned again: the {1} that replaces {0} stays as it is instead of
    // turning into 7.
    EXPECT_EQ(strings::Format("{1} {0} {2} {x} {", "{1}", 7), "7 {1} {2} {x} {");
}

} // namespace
} // namespace zarnok
