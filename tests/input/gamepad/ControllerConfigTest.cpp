/*
 * Checks how a pad's device name picks a preset, and how that preset sets both the button labels
 * in ActiveController and the settings held by ControllerConfig. Download puts a preset file in
 * place before a config is created, and SetController then applies what matches. Labels are shared
 * static state, whereas the list of known pads belongs to each config and goes through JSON.
 */
#include "input/gamepad/ControllerConfig.h"

#include "frame/config/GameConfigs.h"
#include "input/gamepad/ActiveController.h"

#include <gmock/gmock.h>

namespace zarnok {
namespace {

void Download(std::string_view presets)
{
    ASSERT_TRUE(files::Replace(GameConfigs::SETTING_PATH() / "updated_controller_mapping.txt", presets));
}

std::string Label(GamepadButton button)
{
    return ActiveController::GetButtonNameFromID(static_cast<int>(button));
}

// The presets are out of alphabetical order on purpose: their order in the file decides.
constexpr auto kPresets = R"({"Android": {
    "z": {"_model": "P | Both", "Name": "Renamed", "A": "2,Early", "L2": "64,Trigger", "InvertY": true},
    "a": {"_model": " Both |Q", "A": "1,Late"}}})";

TEST(ControllerConfig, TheLastPresetThatNamesAPadGivesItsLabels)
{
    Download(kPresets);
    ControllerConfig config;

    // Both presets name this pad, once the spaces around the bar are ignored, and "a" comes last.
    // It lists A alone, so id 64 has no label, yet L2 is still bound to LeftTrigger.
    config.SetController("Both");
    EXPECT_EQ(ActiveController::PrintControllerMapping(), "MAPPING DATA\nName = Both\n1 = Late\n");
    EXPECT_EQ(Label(GamepadButton::LeftTrigger), "not found (64)");
    EXPECT_EQ(ActiveController::GetButtonIDFromName("LATE"), "1");
    EXPECT_EQ(config.CurrentController().L2, GamepadButton::LeftTrigger);
    EXPECT_FALSE(config.CurrentController().IsReverseY);

    // Device names are matched by case, unlike button names, so "both" fits no preset and gets the
    // generic labels.
    config.SetController("both");
    EXPECT_EQ(ActiveController::PrintControllerMapping(),
              "MAPPING DATA\nName = both\n1 = A\n2 = B\n4 = X\n8 = Y\n16 = L1\n64 = L2\n32 = R1\n128 = R2\n");
}

TEST(ControllerConfig, TheLabelsFollowAPadThatComesBack)
{
    Download(kPresets);
    ControllerConfig config;
    // Going back to P must find its first entry again, which leaves two pads in the list and not
    // three.
    for (const char* device : {"P", "Q", "P"})
        config.SetController(device);

    EXPECT_EQ(Label(GamepadButton::B), "Early");
    EXPECT_EQ(config.CurrentController().Name, "Renamed");
    EXPECT_EQ(config.SaveJSON()["ListController"].size(), 2);
}

TEST(ControllerConfig, DamagedDownloadedPresetsGiveTheShippedOnes)
{
    // The last text names the very pad asked for, but its id "one" is no number. Taking it anyway
    // would give the label A in place of Cross.
    for (const char* text : {"", "<html>", R"({"iOS":{}})", R"({"Android":[]})", R"({"Android":{"p":7}})",
                             R"({"Android":{"p":{"_model":"PS4 Controller","A":"one,A"}}})"}) {
        Download(text);
        ControllerConfig().SetController("PS4 Controller");
        EXPECT_EQ(Label(GamepadButton::A), "Cross") << text;
    }
}

TEST(ControllerConfig, ReadsBackWhatItSavedWithoutThePlaceholder)
{
    Download(R"({"Android": {"p": {"_model": "P", "A": "2,Early", "InvertY": true}}})");
    ControllerConfig saved;
    EXPECT_EQ(saved.CurrentController().Name, "non-device");
    saved.SetController("P");

    ControllerConfig loaded;
    loaded.LoadJSON(Json(saved.SaveJSON()));
    // Buttons that the preset does not list are saved as 0, and "non-device" does not appear in
    // the list.
    EXPECT_EQ(loaded.SaveJSON().dump(), R"({"CurrentControllerName":"P","ListController":[{"Name":"P","A":2,"B":0,)"
                                        R"("X":0,"Y":0,"L1":0,"L2":0,"R1":0,"R2":0,"InvertY":true}]})");
}

} // namespace
} // namespace zarnok
