#pragma once

#include <optional>
#include <string>
#include <vector>

namespace zarnok {

/// When several tests are selected, or one is repeated, runs each in a child process of this program, as CTest
/// does, and returns the program's exit status. Returns nothing when the tests are to run in this process: one test,
/// a listing, a child, a debugger, or ZARNOK_TESTS_IN_ONE_PROCESS=1. `arguments` is the command line before
/// GoogleTest took its flags out of it.
std::optional<int> RunEachInAProcessOfItsOwn(const std::vector<std::string>& arguments);

/// In a child: prints only the lines of its one test, so that the children's output reads as one run. Returns
/// whether this process is such a child.
bool PrepareChild(const std::vector<std::string>& arguments);

/// The exit status of a child, from that of its tests.
int ChildStatus(int status);

} // namespace zarnok
