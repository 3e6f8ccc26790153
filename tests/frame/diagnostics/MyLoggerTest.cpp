/*
 * Clicks the logger's hidden button, then sets a minimum level, and judges by what Log returns.
 */
#include "frame/diagnostics/MyLogger.h"

#include <gmock/gmock.h>

namespace zarnok {
namespace {

TEST(MyLogger, TheHiddenButtonSwitchesItOnWithEverySeventhClick)
{
    EnableDebugLog button;
    for (int click = 1; click <= 14; ++click) {
        button.OnClick();
        // True on clicks 7 and 14 only: click 8 already gives false again.
        EXPECT_EQ(MyLogger::Log("Control", "text"), click == 7 || click == 14) << click;
    }

    MyLogger::LOG_LEVEL = MyLogger::ELevel::Warning;
    EXPECT_FALSE(MyLogger::Log("Other", "text"));
    EXPECT_FALSE(MyLogger::Log("text"));
    EXPECT_TRUE(MyLogger::Log(MyLogger::ELevel::Warning, "text"));
}

} // namespace
} // namespace zarnok
