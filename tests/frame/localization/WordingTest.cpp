// Holds every text that the app and its stand-ins ship to the app's own words.

#include "frame/localization/MyCSV.h"
#include "platform/codec/Json.h"
#include "platform/storage/Files.h"
#include "platform/storage/Resources.h"

#include <gmock/gmock.h>
#include <re2/re2.h>

namespace zarnok {
namespace {

namespace fs = std::filesystem;

struct Text {
    std::string where;
    std::string words;
};

fs::path Repository()
{
    return fs::canonical(resources::Folder()).parent_path();
}

std::string ReadFile(const fs::path& path)
{
    auto text = files::Read(path);
    EXPECT_TRUE(bool(text)) << path;
    return text ? *text : "";
}

/// The values of a string table; its keys and the header of languages are no text that a player reads.
void AddTable(std::vector<Text>& texts, const fs::path& path)
{
    for (const MyCSV::Row& row : MyCSV::DeserializeByRow(ReadFile(path), true))
        for (const std::string& value : std::span(row).subspan(1))
            texts.push_back({path.filename().string() + " " + row.front(), value});
}

/// Every string of a document, but the "ID"s that name a record.
void AddJson(std::vector<Text>& texts, const std::string& where, const Json& value)
{
    if (value.is_string()) {
        texts.push_back({where, value.get<std::string>()});
    } else if (value.is_object()) {
        for (const auto& [key, member] : value.items())
            if (key != "ID")
                AddJson(texts, fmt::format("{}/{}", where, key), member);
    } else if (value.is_array()) {
        for (std::size_t i = 0; i < value.size(); ++i)
            AddJson(texts, fmt::format("{}/{}", where, i), value[i]);
    }
}

void AddJsonFile(std::vector<Text>& texts, const fs::path& path)
{
    const std::optional<Json> document = json::Parse(ReadFile(path));
    ASSERT_TRUE(document.has_value()) << path;
    AddJson(texts, path.filename().string(), *document);
}

/// A page's words, without its markup, whose names and addresses no player reads.
void AddPage(std::vector<Text>& texts, const fs::path& path)
{
    std::string words = ReadFile(path);
    RE2::GlobalReplace(&words, R"(<[^>]*>)", " ");
    texts.push_back({path.filename().string(), words});
}

std::vector<Text> ShippedTexts()
{
    const fs::path repository = Repository();
    const fs::path configs = repository / "assets/Configs";
    std::vector<Text> texts;
    AddTable(texts, configs / "LOCALIZATION.csv");
    AddTable(texts, configs / "help_desk_translations.csv");
    AddJsonFile(texts, configs / "legal_texts.json");
    texts.push_back({"CREDITS.txt", ReadFile(configs / "CREDITS.txt")});
    AddJsonFile(texts, repository / "standins/server/content/help_desk.json");
    for (const auto& entry : fs::directory_iterator(repository / "standins/server/pages"))
        if (entry.path().extension() == ".html")
            AddPage(texts, entry.path());
    return texts;
}

// The app calls a game of two players "two-player game", "partie à deux", "partita a due", "Spiel zu zweit",
// "partida a dos", "partida a dois" and "игра вдвоём". Any language's word for "multiplayer" is wrong in all of them,
// for some borrow the English one.
constexpr std::array<std::pair<std::string_view, std::string_view>, 7> kMultiplayer{{
    {"en", R"(multi[- ]?players?)"},
    {"fr", R"(multi[- ]?joueurs?)"},
    {"it", R"(multi[- ]?giocatori?)"},
    {"de", R"(mehr[- ]?spieler)"},
    {"es", R"(multi[- ]?jugador(?:es)?)"},
    {"pt", R"(multi[- ]?jogador(?:es)?)"},
    {"ru", R"(мульти[- ]?пл[еэ]й?ер|многопользовательск)"},
}};

TEST(Wording, NoShippedTextCallsATwoPlayerGameMultiplayer)
{
    const std::vector<Text> texts = ShippedTexts();
    ASSERT_GT(texts.size(), 300u);

    for (const auto& [language, words] : kMultiplayer) {
        const RE2 pattern("(?i)(" + std::string(words) + ")");
        ASSERT_TRUE(pattern.ok()) << language;
        for (const Text& text : texts) {
            std::string found;
            EXPECT_FALSE(RE2::PartialMatch(text.words, pattern, &found))
                << text.where << " says \"" << found << "\" (" << language << ")";
        }
    }
}

TEST(Wording, TheWordsAreFoundInAnyCase)
{
    for (const auto& [language, words] : kMultiplayer) {
        const RE2 pattern("(?i)(" + std::string(words) + ")");
        EXPECT_FALSE(RE2::PartialMatch("Spiel zu zweit, partie à deux, игра вдвоём", pattern)) << language;
    }
    for (const char* said : {"Multiplayer", "MULTIJOUEUR", "im Mehrspielermodus", "Multi-Jugador", "Мультиплеер"}) {
        EXPECT_TRUE(std::ranges::any_of(kMultiplayer, [&](const auto& entry) {
            return RE2::PartialMatch(said, RE2("(?i)(" + std::string(entry.second) + ")"));
        })) << said;
    }
}

} // namespace
} // namespace zarnok
