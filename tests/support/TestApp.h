#pragma once

#include "platform/codec/Json.h"
#include "tests/support/Frames.h"

#include <gmock/gmock.h>

#include <string_view>

namespace zarnok {

/// Starts the real app, with all its managers, on the scene given. "Stage" is an empty one for dialogs to open on.
void StartApp(std::string_view scene = "Stage");

/// Runs steps of docs/testing.md, one a line: `ASSERT_TRUE(Drive("tap BtnOK"))`.
testing::AssertionResult Drive(std::string_view steps);

/// What the preferences file holds, which is what a kill would leave: an empty object when there is none.
Json PrefsOnDisk();

} // namespace zarnok
