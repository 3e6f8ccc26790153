#include "platform/web/HtmlDocument.h"

#include "platform/codec/Strings.h"
#include "platform/graphics/Font.h"
#include "platform/storage/Files.h"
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

/// A page as the stand-in server serves it: inside its frame.
std::string StandInPage(const std::string& name)
{
    const std::filesystem::path folder = std::filesystem::path(ZARNOK_SOURCE_DIR) / "standins/server/pages";
    auto frame = files::Read(folder / "frame.html");
    const auto content = files::Read(folder / name);
    const std::string slot = "<!-- content -->";
    if (!frame || !content || frame->find(slot) == std::string::npos)
        return "";
    return frame->replace(frame->find(slot), slot.size(), *content);
}

/// What the body shows, cut at its blanks; a piece may be several words drawn apart, such as a link and its comma.
std::vector<std::string> BlankSeparatedText(const std::string& html)
{
    std::string text;
    bool inTag = false;
    for (const char c : html.substr(html.find("<body")))
        if (c == '<' || c == '>')
            inTag = c == '<';
        else if (!inTag)
            text += std::isspace(static_cast<unsigned char>(c)) ? ' ' : c;
    std::vector<std::string> pieces = strings::Split(strings::ReplaceAll(text, "&middot;", "\u00B7"), ' ');
    std::erase(pieces, "");
    return pieces;
}

// Each word and each blank is measured alone, in whole CSS pixels, and a CSS pixel is a fraction of a screen pixel on
// a small screen: the rounding must leave every blank visible and no word on another.
TEST(HtmlDocumentTest, BlanksBetweenWordsStayVisibleAndWordsNeverOverlapAtEveryScreenSize)
{
    StartApp();
    // The view's scale: a screen holds at least 1280 x 720 units, and the view shows a CSS pixel as 1.25 units.
    const Vec2 screens[] = {{320, 240}, {560, 240}, {640, 360}, {1920, 823}, {1920, 1080}};
    const std::vector<std::string> pages = {"contact.html", "help.html",     "news.html",     "shop.html",
                                            "terms.html",   "terms.de.html", "terms.ru.html", "privacy.ru.html"};
    for (const std::string& name : pages) {
        const std::string html = StandInPage(name);
        ASSERT_FALSE(html.empty()) << name;
        const std::vector<std::string> pieces = BlankSeparatedText(html);
        for (const Vec2 screen : screens) {
            SCOPED_TRACE(fmt::format("{} at {}x{}", name, screen.x, screen.y));
            const float scale = std::min(screen.x / 1280, screen.y / 720) * 1.25f;
            auto document = HtmlDocument::LayOut(html, std::floor(screen.x / scale), scale);
            ASSERT_TRUE(document);
            const std::vector<HtmlDocument::Word> words = (*document)->Words();
            ASSERT_FALSE(words.empty());

            // The library draws floats apart from the text around them, so pairs are judged by their place.
            const auto abut = [&](const std::string& left, const std::string& right) {
                return std::ranges::any_of(
                    pieces, [&](const std::string& piece) { return piece.find(left + right) != std::string::npos; });
            };
            int blanks = 0;
            for (std::size_t index = 0; index + 1 < words.size(); ++index) {
                const HtmlDocument::Word& word = words[index];
                const HtmlDocument::Word& next = words[index + 1];
                const bool sameLine = next.offset.x > word.offset.x && next.offset.y < word.offset.y + word.size.y &&
                                      word.offset.y < next.offset.y + next.size.y;
                if (!sameLine)
                    continue;
                const float gap = next.offset.x - (word.offset.x + word.size.x);
                if (abut(word.text, next.text)) {
                    EXPECT_GE(gap, 0) << word.text << " overlaps " << next.text;
                } else {
                    // A pixel may go to rounding, but a blank is never narrower than a pixel.
                    const int blank = std::min(word.font.SpaceAdvance(), next.font.SpaceAdvance());
                    ++blanks;
                    EXPECT_GE(gap, std::max(1, blank - 1))
                        << "no blank shows between " << word.text << " and " << next.text;
                }
            }
            EXPECT_GT(blanks, 20);
        }
    }
}

} // namespace
} // namespace zarnok
