// Holds the shipped text tables to the code that uses them.

#include "frame/localization/Languages.h"
#include "frame/localization/MyCSV.h"
#include "platform/codec/Json.h"
#include "platform/codec/Strings.h"
#include "platform/storage/Files.h"
#include "platform/storage/Resources.h"

#include <gmock/gmock.h>
#include <re2/re2.h>

namespace zarnok {
namespace {

namespace fs = std::filesystem;

// Collects what the pattern's first group matches. Each FindAndConsume moves rest past its match,
// so the loop ends by itself, and the set drops order and repeats. The pattern needs a capture
// group: without one RE2 has nothing to fill match with, reports failure, and the result is empty.
std::set<std::string> FindAll(const std::string& text, const RE2& pattern)
{
    std::set<std::string> found;
    re2::StringPiece rest(text);
    for (std::string match; RE2::FindAndConsume(&rest, pattern, &match);)
        found.insert(match);
    return found;
}

/// The rows of all three tables, each a key and then its texts.
std::vector<MyCSV::Row> AllRows()
{
    // The true leaves out the header row, which would otherwise count as a key with texts.
    std::vector<MyCSV::Row> rows = MyCSV::DeserializeByRow(*resources::LoadText("Configs/LOCALIZATION"), true);
    std::ranges::copy(MyCSV::DeserializeByRow(*resources::LoadText("Configs/help_desk_translations"), true),
                      std::back_inserter(rows));
    const Json legal = json::Parse(*resources::LoadText("Configs/legal_texts")).value();
    for (const Json& record : json::Array(legal, "corvane")) {
        // Starts the row with one cell, the ID; the loop then adds one cell per supported
        // language, so that a legal row has the same length as a CSV row.
        MyCSV::Row& row = rows.emplace_back(1, json::GetString(record, "ID"));
        for (const SupportedLanguage& language : kSupportedLanguages)
            row.push_back(json::GetString(record, language.legalName));
    }
    return rows;
}

TEST(TextTables, TheHeaderNamesEveryLanguage)
{
    // Read without the flag, so the header is kept and is the front row.
    const MyCSV::Row header = MyCSV::DeserializeByRow(*resources::LoadText("Configs/LOCALIZATION")).front();

    for (const SupportedLanguage& language : kSupportedLanguages)
        EXPECT_THAT(header, testing::Contains(MyLocalizationManager::LanguageName(language.language)));
}

TEST(TextTables, EveryKeyStandsOnceWithAllLanguagesAndTheSamePlaceholders)
{
    // Compared as sets, so "{0} of {1}" and "{1}: {0}" agree, while a text that lacks {1} fails.
    // The first language's text, row[1], is the measure; it exists whenever the inner loop runs.
    const RE2 placeholder(R"((\{\d+\}))");
    std::set<std::string> keys;
    for (const MyCSV::Row& row : AllRows()) {
        SCOPED_TRACE(row.front());
        EXPECT_TRUE(keys.insert(row.front()).second) << "stands twice";
        EXPECT_EQ(row.size(), 1 + kSupportedLanguages.size());
        for (const std::string& text : std::span(row).subspan(1)) {
            EXPECT_NE(strings::Trim(text), "");
            EXPECT_EQ(FindAll(text, placeholder), FindAll(row[1], placeholder)) << text;
        }
    }
}

TEST(TextTables, HoldEveryKeyThatTheCodeNames)
{
    std::set<std::string> keys;
    for (const MyCSV::Row& row : AllRows())
        keys.insert(row.front());

    // One word, or a literal that ends in "_", is only a piece of a key. "_BUTTON_ACTION" is dialog data.
    const RE2 literal(R"re("((?:_[A-Z0-9]+|LEGAL)(?:_[A-Z0-9]+)+)")re");
    // Resolves links first, so that the parent is the real folder that holds the sources.
    const fs::path repository = fs::canonical(resources::Folder()).parent_path();
    int uses = 0;
    for (const char* folder : {"src", "standins/sdks"}) {
        for (const auto& entry : fs::recursive_directory_iterator(repository / folder)) {
            if (!entry.is_regular_file())
                continue;
            for (const std::string& key : FindAll(*files::Read(entry.path()), literal)) {
                EXPECT_TRUE(keys.contains(key) || key.starts_with("_BUTTON_ACTION"))
                    << key << " is used by " << entry.path().filename();
                ++uses;
            }
        }
    }
    // Without this, a pattern that no longer matches anything would let the test pass unchecked.
    EXPECT_GT(uses, 0);
}

} // namespace
} // namespace zarnok
