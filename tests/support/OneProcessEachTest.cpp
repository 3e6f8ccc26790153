// The test program started by hand with several tests gives the verdict that CTest gives.
#include "platform/codec/Strings.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>

namespace zarnok {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

int& Visits()
{
    static int visits = 0;
    return visits;
}

// Each passes only in a process that no test has used before.
TEST(FreshProcess, First)
{
    EXPECT_EQ(++Visits(), 1);
}

TEST(FreshProcess, Second)
{
    EXPECT_EQ(++Visits(), 1);
}

// Run only by the test below.
TEST(FaultyProcess, DISABLED_Fails)
{
    ADD_FAILURE() << "as asked";
}

TEST(FaultyProcess, DISABLED_Crashes)
{
    std::raise(SIGSEGV);
}

TEST(FaultyProcess, DISABLED_EndsItsProcess)
{
    std::exit(0);
}

struct ProgramRun {
    int status;
    std::string output;
};

/// Runs a command line in which PROGRAM stands for this program.
ProgramRun RunThisProgram(std::string_view command)
{
    // Without the variables of the run that this test may itself be part of.
    const std::string line = "env -u ZARNOK_TESTS_IN_ONE_PROCESS -u ZARNOK_TEST_JOBS -u TEST_PREMATURE_EXIT_FILE " +
                             strings::ReplaceAll(command, "PROGRAM", fmt::format("/proc/{}/exe", getpid())) + " 2>&1";
    ProgramRun run{-1, {}};
    std::FILE* pipe = popen(line.c_str(), "r");
    if (!pipe)
        return run;
    char buffer[4096];
    for (std::size_t read; (read = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        run.output.append(buffer, read);
    run.status = pclose(pipe);
    return run;
}

TEST(OneProcessEach, SeveralTestsRunAsCTestRunsThem)
{
    const struct {
        std::string command;
        bool passes;
        std::vector<std::string> lines;
    } runs[] = {
        {"PROGRAM --gtest_filter='FreshProcess.*'",
         true,
         {"[       OK ] FreshProcess.Second", "[  PASSED  ] 2 tests."}},
        {"PROGRAM --gtest_filter='FreshProcess.*' --gtest_repeat=2 --gtest_brief=1",
         true,
         {"(iteration 2)", "[==========] 2 tests ran, each in a process of its own."}},
        {"PROGRAM --gtest_filter='Fresh*.*:Faulty*.*' --gtest_also_run_disabled_tests",
         false,
         {"[  PASSED  ] 2 tests.", "[  FAILED  ] 3 tests, listed below:", "[  FAILED  ] FaultyProcess.DISABLED_Fails\n",
          // killed by the signal, or ended by the sanitizer that caught it
          "[  FAILED  ] FaultyProcess.DISABLED_Crashes: ",
          "[  FAILED  ] FaultyProcess.DISABLED_EndsItsProcess: its process ended with status 0 before the test did"}},
        {"ZARNOK_TEST_JOBS=3 PROGRAM --gtest_filter='Fresh*.*:Faulty*.*' --gtest_also_run_disabled_tests",
         false,
         {"[  PASSED  ] 2 tests.", "[  FAILED  ] 3 tests, listed below:"}},
        // What a debugger gets: the second test sees what the first left.
        {"ZARNOK_TESTS_IN_ONE_PROCESS=1 PROGRAM --gtest_filter='FreshProcess.*'",
         false,
         {"[  FAILED  ] FreshProcess.Second"}},
    };
    for (const auto& [command, passes, lines] : runs) {
        const ProgramRun run = RunThisProgram(command);
        EXPECT_EQ(run.status == 0, passes) << command << "\n" << run.output;
        for (const std::string& line : lines)
            EXPECT_THAT(run.output, HasSubstr(line)) << command;
    }

    // A listing and one test stay as they were: CTest uses both.
    EXPECT_THAT(RunThisProgram("PROGRAM --gtest_list_tests --gtest_filter='FreshProcess.*'").output,
                AllOf(HasSubstr("FreshProcess.\n  First\n  Second\n"), Not(HasSubstr("Running"))));
    const ProgramRun one = RunThisProgram("PROGRAM --gtest_filter=FreshProcess.First");
    EXPECT_EQ(one.status, 0);
    EXPECT_THAT(one.output, AllOf(HasSubstr("[  PASSED  ] 1 test."), Not(HasSubstr("process of its own"))));
}

} // namespace
} // namespace zarnok
