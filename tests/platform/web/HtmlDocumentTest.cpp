#include "platform/web/HtmlDocument.h"

#include "platform/codec/Strings.h"
#include "platform/graphics/Font.h"
#include "tests/support/TestApp.h"

namespace zarnok {
namespace {

constexpr float kViewWidth = 640;

std::string Repeat(std::string_view piece, int times)
{
    std::string text;
    while (times-- > 0)
        text += piece;
    return text;
}

/// The page's words, as the lines hold them.
std::vector<std::string> Words(const HtmlDocument& page)
{
    std::vector<std::string> words = strings::Split(page.PlainText(), ' ');
    std::erase(words, "");
    return words;
}

TEST(HtmlDocumentTest, AWordTooWideForTheViewIsBrokenIntoPiecesThatFitIt)
{
    StartApp();
    const Font text{.pixelSize = 16};
    const std::string letters = Repeat("abcdefghijklmnopqrstuvwxy", 10'000);
    const std::string kana = Repeat("\xE3\x81\x82\xE3\x81\x8B", 20'000); // Hiragana, which the library keeps as one.
    const struct {
        std::string html;
        std::string word;
        bool wraps;
    } cases[] = {
        {"<p>" + letters + "</p>", letters, true},
        {"<pre>" + letters + "</pre>", letters, false},
        {"<p>" + kana, kana, true},
    };
    for (const auto& page : cases) {
        SCOPED_TRACE(page.html.substr(0, 10));
        auto document = HtmlDocument::LayOut(page.html, kViewWidth, 1);
        ASSERT_TRUE(document);
        const std::vector<std::string> pieces = Words(**document);
        ASSERT_GT(pieces.size(), 1u);
        std::string joined;
        for (const std::string& piece : pieces) {
            EXPECT_LE(text.Width(piece), kViewWidth);
            joined += piece;
        }

        const float lines = (*document)->Height() / static_cast<float>(text.LineHeight());
        const float linesOfTheWord = static_cast<float>(text.Width(page.word)) / kViewWidth;
        if (page.wraps) {
            EXPECT_TRUE(joined == page.word);
            EXPECT_GT(lines, 0.95f * linesOfTheWord);
        } else {
            // What lies beyond the view's edge is never drawn.
            EXPECT_TRUE(page.word.starts_with(joined));
            EXPECT_LT(joined.size(), 1000u);
            EXPECT_LT(lines, 5);
        }
    }
}

TEST(HtmlDocumentTest, AWordThatFitsTheViewStaysWhole)
{
    StartApp();
    const std::string longest = "Rechtsschutzversicherungsgesellschaften";
    auto document = HtmlDocument::LayOut("<p>" + Repeat(longest + " ", 40) + "<a href=x>ok</a>", kViewWidth, 1);
    ASSERT_TRUE(document);
    const std::vector<std::string> words = Words(**document);
    ASSERT_EQ(words.size(), 41u);
    EXPECT_EQ(words.front(), longest);
    EXPECT_EQ(words.back(), "ok");
}

} // namespace
} // namespace zarnok
