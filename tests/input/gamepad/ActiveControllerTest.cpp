/*
 * Checks the text form of a button mapping and how ActiveController loads and saves it. Each entry
 * gives an action one or two comma-separated button names, with NONE for an empty slot. The
 * mapping tests parse a text, act on it and compare what is written back, while the file tests go
 * through the static mappingData and the saved mapping file.
 */
#include "input/gamepad/ActiveController.h"

#include <gmock/gmock.h>

namespace zarnok {
namespace {

TEST(ButtonMapping, BindingTakesAButtonFromTheLastSlotThatHeldIt)
{
    // A rebind gives the old button to the slot that loses the new one. With the secondary search
    // on, X is found last in the second slot of BTN_B, which gets A, while BTN_A keeps its X.
    // Without that search, L1 in a second slot is not noticed and ends up in two places. The entry
    // "note" is no action, so its R2 is left alone.
    const auto before = R"({"BTN_C":"A,NONE","BTN_A":"X,L1","note":"R2,R2","BTN_B":"B,X","BTN_Z":"NONE,NONE"})";
    const struct {
        const char* code;
        const char* name;
        bool searchSecondary;
        const char* after;
    } cases[] = {
        {"BTN_C", "A", false, before},
        {"BTN_C", "B", false, R"({"BTN_C":"B,NONE","BTN_A":"X,L1","note":"R2,R2","BTN_B":"A,X","BTN_Z":"NONE,NONE"})"},
        {"BTN_Z", "A", false, R"({"BTN_C":"NONE,NONE","BTN_A":"X,L1","note":"R2,R2","BTN_B":"B,X","BTN_Z":"A,NONE"})"},
        {"BTN_C", "R2", true, R"({"BTN_C":"R2,NONE","BTN_A":"X,L1","note":"R2,R2","BTN_B":"B,X","BTN_Z":"NONE,NONE"})"},
        {"BTN_C", "L1", false,
         R"({"BTN_C":"L1,NONE","BTN_A":"X,L1","note":"R2,R2","BTN_B":"B,X","BTN_Z":"NONE,NONE"})"},
        {"BTN_C", "X", true, R"({"BTN_C":"X,NONE","BTN_A":"X,L1","note":"R2,R2","BTN_B":"B,A","BTN_Z":"NONE,NONE"})"},
    };
    for (const auto& c : cases) {
        auto mapping = ButtonMapping::Parse(before).value();
        mapping.Bind(c.code, ButtonMapping::kPrimary, c.name, c.searchSecondary);
        EXPECT_EQ(mapping.Write(), c.after) << c.code << " = " << c.name;
    }
}

TEST(ButtonMapping, EveryActionButXYZNeedsAButton)
{
    // One name in either slot is enough, as in "NONE,B", and an action that is absent does not
    // count against the mapping. Empty names, as in ",", are no button.
    const std::pair<const char*, bool> cases[] = {
        {R"({"BTN_A":"NONE,B","BTN_X":"NONE,NONE","BTN_Y":"","BTN_Z":"NONE","other":"NONE,NONE"})", true},
        {R"({"BTN_A":"X"})", true},
        {R"({"BTN_A":"X,NONE","BTN_START":"NONE,NONE"})", false},
        {R"({"BTN_A":"NONE"})", false},
        {R"({"BTN_A":","})", false},
    };
    for (const auto& [text, complete] : cases)
        EXPECT_EQ(ButtonMapping::Parse(text).value().IsComplete(), complete) << text;
}

TEST(ActiveController, ASavedFileIsWrittenBackAsItWas)
{
    const std::string text = R"({"BTN_START":"Y,R1","BTN_A":"X","extra":"1, 2"})";
    ASSERT_TRUE(files::Replace(ActiveController::savedMappingFile(), text));
    ActiveController::LoadMappingData();
    // With the folder gone, saving has to create it again before it can write.
    ASSERT_TRUE(files::Delete(ActiveController::savedMappingFile().parent_path()));
    ASSERT_TRUE(ActiveController::SaveMappingData());
    EXPECT_EQ(*files::Read(ActiveController::savedMappingFile()), text);
}

TEST(ActiveController, ADamagedFileGivesTheDefaultMapping)
{
    ActiveController::LoadMappingData(true);
    const std::string defaults = ActiveController::mappingData.Write();
    // Makes sure that the defaults are not empty, since the comparisons below would then prove
    // little.
    ASSERT_THAT(defaults, testing::HasSubstr("BTN_REWIND"));

    for (const char* text : {"", "{}", "[1]", R"({"BTN_A":"B,NO)", R"({"BTN_A":["B"]})"}) {
        // Emptied before each load, so that defaults left from the round before cannot pass for a
        // fallback.
        ActiveController::mappingData = {};
        ASSERT_TRUE(files::Replace(ActiveController::savedMappingFile(), text));
        ActiveController::LoadMappingData();
        EXPECT_EQ(ActiveController::mappingData.Write(), defaults) << text;
    }
}

} // namespace
} // namespace zarnok
