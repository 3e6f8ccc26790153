#include "tools/drive/Catalog.h"

#include <gmock/gmock.h>
#include <re2/re2.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace zarnok {
namespace {

namespace fs = std::filesystem;

const fs::path kSource = ZARNOK_SOURCE_DIR;

std::string Read(const fs::path& path)
{
    std::ifstream file(path);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

/// The dialogs that the code declares: the classes below `BaseGameDialog`, at any depth, that nothing derives from in
/// turn. Those of `legacy` folders, which no menu reaches, are left out.
std::set<std::string> DeclaredDialogs()
{
    static const RE2 declaration(R"(\nclass (\w+)(?: final)? : public (\w+))");
    std::map<std::string, std::string> baseOf;
    std::set<std::string> legacy;
    for (const auto& entry : fs::recursive_directory_iterator(kSource / "src")) {
        if (entry.path().extension() != ".h")
            continue;
        const std::string text = Read(entry.path());
        re2::StringPiece rest = text;
        for (std::string name, base; RE2::FindAndConsume(&rest, declaration, &name, &base);) {
            baseOf[name] = base;
            if (entry.path().parent_path().filename() == "legacy")
                legacy.insert(name);
        }
    }

    std::set<std::string> bases;
    for (const auto& [name, base] : baseOf)
        bases.insert(base);
    std::set<std::string> dialogs;
    for (const auto& [name, base] : baseOf) {
        std::string above = base;
        for (int depth = 0; depth < 10 && above != "BaseGameDialog" && baseOf.contains(above); ++depth)
            above = baseOf[above];
        if (above == "BaseGameDialog" && !bases.contains(name) && !legacy.contains(name))
            dialogs.insert(name);
    }
    return dialogs;
}

/// The dialogs that a scene's layout builds in, as the play scene does with its rewind button. They never come from a
/// template, and the pictures of their scene show them.
std::set<std::string> BuiltIntoScenes(const std::set<std::string>& dialogs)
{
    static const RE2 added(R"(\.Add<(\w+)>\()");
    std::set<std::string> built;
    for (const auto& entry : fs::recursive_directory_iterator(kSource / "src")) {
        if (!entry.path().filename().string().ends_with("Layout.cpp"))
            continue;
        const std::string text = Read(entry.path());
        re2::StringPiece rest = text;
        for (std::string name; RE2::FindAndConsume(&rest, added, &name);)
            if (dialogs.contains(name))
                built.insert(name);
    }
    return built;
}

/// The dialogs that the tours of the screens take a picture of. A tour names the dialog that a `shot` shows by the
/// latest `open NAME` or `expect dialog NAME` before it; the second also checks, as the tour runs, that it is in front.
std::set<std::string> ShotDialogs()
{
    static const RE2 naming(R"(^\s*(?:open|expect dialog) (\w+))");
    static const RE2 shot(R"(^\s*shot )");
    std::set<std::string> shots;
    for (const auto& entry : fs::directory_iterator(kSource / "tests/screens")) {
        std::istringstream lines(Read(entry.path()));
        std::string named;
        for (std::string line, name; std::getline(lines, line);) {
            if (RE2::PartialMatch(line, naming, &name))
                named = name;
            else if (RE2::PartialMatch(line, shot) && !named.empty())
                shots.insert(named);
        }
    }
    return shots;
}

std::vector<std::string> Missing(const std::set<std::string>& wanted, const std::set<std::string>& found)
{
    std::vector<std::string> missing;
    std::ranges::set_difference(wanted, found, std::back_inserter(missing));
    return missing;
}

TEST(DialogLists, EveryDialogOutsideLegacyCanBeOpenedByTheDriverAndIsShotInATour)
{
    std::set<std::string> dialogs = DeclaredDialogs();
    // The reading of the code must find the dialogs that are known to be there, or it would pass on nothing.
    ASSERT_THAT(dialogs, testing::IsSupersetOf({"DialogPause", "DialogConfirmation", "DiaLogCreateJoinHost",
                                                "DialogSubscribeNews_mParticle", "DialogAgeGate"}));
    EXPECT_THAT(dialogs, testing::Not(testing::Contains(testing::AnyOf("ConsentDialog", "LobbyDialog", "Test"))));
    const std::set<std::string> built = BuiltIntoScenes(dialogs);
    EXPECT_THAT(built, testing::ElementsAre("DialogRewind"));
    for (const std::string& name : built)
        dialogs.erase(name);

    std::set<std::string> catalogued;
    for (const DialogTemplate& dialog : drive::AllDialogs())
        catalogued.insert(dialog.Name());
    EXPECT_THAT(Missing(dialogs, catalogued), testing::IsEmpty()) << "missing from tools/drive/Catalog.cpp";
    EXPECT_THAT(Missing(dialogs, ShotDialogs()), testing::IsEmpty()) << "shot in no tour of tests/screens";
}

} // namespace
} // namespace zarnok
