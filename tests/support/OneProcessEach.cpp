/*
 * Runs the selected tests in separate processes by executing this same program again with a flag
 * and a filter for one test. RunEachInAProcessOfItsOwn lists the tests and hands them to a Runner,
 * whose Launch forks a child and whose Judge turns its wait status and a leftover file into a
 * verdict. In the child, PrepareChild recognises the flag and trims the printed output, and
 * ChildStatus turns the test result into the exit code that Judge reads. The flag and the exit
 * codes are thus a contract between parent and child and must change on both sides together.
 */
#include "tests/support/OneProcessEach.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <random>

// The process's "NAME=value" strings, ended by a null pointer; Runner copies from it.
extern char** environ;

namespace zarnok {
namespace {

// Runner adds it to a child's command line and PrepareChild looks for it there. It lacks the
// "--gtest_" prefix, so FlagName gives an empty name for it.
constexpr std::string_view kChildFlag = "--zarnok_child";
// The usual code of a test that was skipped.
constexpr int kSkipped = 77;

// The parent applies these, so its children must not see them again.
constexpr std::string_view kSelectionFlags[] = {"filter", "repeat", "shuffle", "random_seed", "output", "fail_fast"};
// The shard variables matter as much as the filter: with GTEST_TOTAL_SHARDS=2 and
// GTEST_SHARD_INDEX=1, a child's single test would fall to shard 0 and the child would run
// nothing.
constexpr std::string_view kSelectionVariables[] = {"GTEST_FILTER",
                                                    "GTEST_REPEAT",
                                                    "GTEST_SHUFFLE",
                                                    "GTEST_RANDOM_SEED",
                                                    "GTEST_OUTPUT",
                                                    "GTEST_FAIL_FAST",
                                                    "GTEST_TOTAL_SHARDS",
                                                    "GTEST_SHARD_INDEX",
                                                    "GTEST_SHARD_STATUS_FILE",
                                                    "TEST_PREMATURE_EXIT_FILE"};

/// "filter" for "--gtest_filter=A.*"; empty for an argument that is no flag of GoogleTest.
std::string_view FlagName(std::string_view argument)
{
    constexpr std::string_view prefix = "--gtest_";
    if (!argument.starts_with(prefix))
        return {};
    argument.remove_prefix(prefix.size());
    // Without a '=' find gives npos and the whole rest is the name: "--gtest_shuffle" gives
    // "shuffle".
    return argument.substr(0, argument.find('='));
}

bool UnderADebugger()
{
    // Linux writes the pid of the tracing process here, or 0 when there is none. If the file
    // cannot be read, the answer is false.
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("TracerPid:"))
            return std::atoi(line.c_str() + line.find(':') + 1) != 0;
    return false;
}

/// The full names of the tests that the flags select, as GoogleTest itself chooses them: by a listing that prints
/// nowhere.
std::vector<std::string> SelectedTests()
{
    // The report path is cleared during the listing so that the listing does not write a report
    // there, and put back for RunIteration, which tells the user that none is written.
    const std::string output = GTEST_FLAG_GET(output);
    GTEST_FLAG_SET(output, "");
    GTEST_FLAG_SET(list_tests, true);
    // Text already buffered must leave before the descriptor is switched, or it would go to
    // /dev/null. The flush after the listing does the reverse: it pushes the listing out while
    // stdout still points there.
    std::fflush(stdout);
    const int saved = dup(STDOUT_FILENO);
    if (std::FILE* null = std::fopen("/dev/null", "w")) {
        dup2(fileno(null), STDOUT_FILENO);
        std::fclose(null);
    }
    // With list_tests set no test body runs, but GoogleTest applies its filter, disabled and shard
    // rules, which is what makes should_run() meaningful below.
    std::ignore = RUN_ALL_TESTS();
    std::fflush(stdout);
    dup2(saved, STDOUT_FILENO);
    close(saved);
    GTEST_FLAG_SET(list_tests, false);
    GTEST_FLAG_SET(output, output);

    std::vector<std::string> names;
    const testing::UnitTest& unit = *testing::UnitTest::GetInstance();
    for (int i = 0; i < unit.total_test_suite_count(); ++i) {
        const testing::TestSuite& suite = *unit.GetTestSuite(i);
        for (int j = 0; j < suite.total_test_count(); ++j)
            if (const testing::TestInfo& test = *suite.GetTestInfo(j); test.should_run())
                names.push_back(fmt::format("{}.{}", suite.name(), test.name()));
    }
    return names;
}

std::string Plural(std::size_t count, std::string_view word)
{
    return fmt::format("{} {}{}", count, word, count == 1 ? "" : "s");
}

/// Prints the lines of the one test of a child, without the frame of a whole run around them.
class TestLinesOnly final : public testing::EmptyTestEventListener {
public:
    // Takes ownership of the printer, which PrepareChild has released from GoogleTest's listeners.
    explicit TestLinesOnly(testing::TestEventListener* printer) : _printer(printer) {}

    // These three events are passed on; the rest end in the empty base methods, so the banner and
    // the summary of the child's run are not printed and RunIteration prints its own.
    void OnTestStart(const testing::TestInfo& test) override { _printer->OnTestStart(test); }
    void OnTestPartResult(const testing::TestPartResult& result) override { _printer->OnTestPartResult(result); }
    void OnTestEnd(const testing::TestInfo& test) override { _printer->OnTestEnd(test); }

private:
    std::unique_ptr<testing::TestEventListener> _printer;
};

// Holds the tests and the command line and environment that their children share, and counts the
// verdicts of the current iteration. Its temporary folder lives as long as the object.
class Runner {
public:
    // The arguments must begin with the program's name. The body may use _jobs although that is
    // declared last, because the member initialisers have all run by then.
    Runner(const std::vector<std::string>& arguments, std::vector<std::string> tests) : _tests(std::move(tests))
    {
        for (const std::string& argument : arguments)
            if (std::ranges::find(kSelectionFlags, FlagName(argument)) == std::end(kSelectionFlags))
                _arguments.push_back(argument);
        // Goes directly behind the program's name, which the loop has kept because FlagName gives
        // an empty name for it.
        _arguments.insert(_arguments.begin() + 1, std::string(kChildFlag));
        // A child whose output goes to a file would otherwise lose its colours.
        if (_jobs > 1 && isatty(STDOUT_FILENO) && GTEST_FLAG_GET(color) == "auto")
            _arguments.push_back("--gtest_color=yes");

        for (char** variable = environ; *variable; ++variable) {
            const std::string_view entry = *variable;
            if (std::ranges::find(kSelectionVariables, entry.substr(0, entry.find('='))) ==
                std::end(kSelectionVariables))
                _environment.emplace_back(entry);
        }
        // mkdtemp replaces the X's in place, so it needs a writable string. On failure _folder
        // stays empty, and Run reports that.
        std::string folder = std::filesystem::temp_directory_path() / "zarnok-tests-XXXXXX";
        if (mkdtemp(folder.data()))
            _folder = folder;
    }

    ~Runner()
    {
        std::error_code ignored;
        if (!_folder.empty())
            std::filesystem::remove_all(_folder, ignored);
    }

    // A negative count repeats until stopped. The result is gathered over the iterations because
    // RunIteration clears _failed at its start; with fail_fast the failures of the last iteration
    // end the loop before the next one clears them.
    int Run(int repeat)
    {
        if (_folder.empty()) {
            std::fputs("Cannot make a folder for the tests' processes.\n", stderr);
            return EXIT_FAILURE;
        }
        bool failed = false;
        for (int iteration = 0; (repeat < 0 || iteration < repeat) && !Stopped(); ++iteration) {
            if (repeat != 1)
                fmt::print("\nRepeating all tests (iteration {}) . . .\n\n", iteration + 1);
            failed |= !RunIteration();
        }
        return failed ? EXIT_FAILURE : EXIT_SUCCESS;
    }

private:
    enum class Verdict { Passed, Failed, Skipped };

    struct Child {
        std::string test;
        std::filesystem::path unfinished;
        std::FILE* output = nullptr; // null: the child writes straight to ours
    };

    // Under fail_fast this blocks new launches; children that are already running are still
    // awaited and judged.
    bool Stopped() const { return GTEST_FLAG_GET(fail_fast) && !_failed.empty(); }

    bool RunIteration()
    {
        _passed = 0;
        _failed.clear();
        _skipped.clear();
        if (GTEST_FLAG_GET(shuffle)) {
            const auto seed = static_cast<unsigned>(GTEST_FLAG_GET(random_seed));
            // Seed 0 asks for a random one, and the value used is printed. The list is shuffled in
            // place, so a later iteration starts from the order that the one before it left.
            const unsigned used = seed ? seed : std::random_device{}();
            fmt::print("Note: Randomizing tests' orders with a seed of {} .\n", used);
            std::ranges::shuffle(_tests, std::mt19937(used));
        }
        if (const std::string filter = GTEST_FLAG_GET(filter); filter != "*")
            fmt::print("Note: Google Test filter = {}\n", filter);
        if (!GTEST_FLAG_GET(output).empty())
            fmt::print("Note: no report is written for a run in several processes.\n");
        fmt::print("[==========] Running {}, each in a process of its own.\n", Plural(_tests.size(), "test"));
        std::fflush(stdout);

        const auto start = std::chrono::steady_clock::now();
        std::map<pid_t, Child> running;
        // Each round either launches one test or waits for one child. With 3 jobs and 5 tests,
        // three rounds launch, the fourth waits, and each child that ends makes room for the next
        // launch.
        for (std::size_t next = 0; next < _tests.size() || !running.empty();) {
            if (next < _tests.size() && running.size() < _jobs && !Stopped()) {
                // A test that cannot be launched is judged as if its process had exited with 127:
                // a wait status holds the exit code in its second byte, hence the shift by 8. It
                // then counts as failed and the run goes on.
                if (auto launched = Launch(_tests[next], next))
                    running.insert(std::move(*launched));
                else
                    Judge(Child{_tests[next]}, 127 << 8);
                ++next;
                continue;
            }
            if (running.empty()) // stopped after a failure
                break;
            int status = 0;
            // Waits for whichever child ends first. A pid that is not in the map, including -1
            // from a failed wait, is passed over and the loop goes round again.
            const pid_t pid = waitpid(-1, &status, 0);
            if (const auto found = running.find(pid); found != running.end()) {
                Judge(found->second, status);
                running.erase(found);
            }
        }

        const auto milliseconds =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
        // Counts the verdicts rather than _tests, since fail_fast may leave tests that were not
        // launched.
        fmt::print("[==========] {} ran, each in a process of its own. ({} ms total)\n",
                   Plural(_passed + _failed.size() + _skipped.size(), "test"), milliseconds);
        fmt::print("[  PASSED  ] {}.\n", Plural(_passed, "test"));
        for (const auto& [label, names] : {std::pair{"SKIPPED", &_skipped}, std::pair{"FAILED", &_failed}}) {
            if (names->empty())
                continue;
            fmt::print("[  {}  ] {}, listed below:\n", label, Plural(names->size(), "test"));
            for (const std::string& name : *names)
                fmt::print("[  {}  ] {}\n", label, name);
        }
        if (!_failed.empty())
            fmt::print("\n{} FAILED {}\n", _failed.size(), _failed.size() == 1 ? "TEST" : "TESTS");
        if (const int disabled = testing::UnitTest::GetInstance()->reportable_disabled_test_count(); disabled > 0)
            fmt::print("  YOU HAVE {} DISABLED {}\n\n", disabled, disabled == 1 ? "TEST" : "TESTS");
        std::fflush(stdout);
        return _failed.empty();
    }

    // Starts one test and returns its pid and record, or nothing when the output file or the fork
    // fails. The index names the marker file, so children running side by side have different
    // ones.
    std::optional<std::pair<pid_t, Child>> Launch(const std::string& test, std::size_t index)
    {
        Child child{test, _folder / fmt::format("{}.unfinished", index)};
        // Everything that the new process needs is made before it exists.
        std::vector<std::string> arguments = _arguments;
        arguments.push_back("--gtest_filter=" + test);
        std::vector<std::string> environment = _environment;
        // GoogleTest creates this file when its run begins and deletes it when the run ends; Judge
        // looks for what is left.
        environment.push_back("TEST_PREMATURE_EXIT_FILE=" + child.unfinished.string());
        // These hold pointers into the strings above, so both vectors of strings must be complete
        // by now and must outlive the execve. Both arrays need the closing null.
        std::vector<char*> argv, envp;
        for (std::string& argument : arguments)
            argv.push_back(argument.data());
        for (std::string& variable : environment)
            envp.push_back(variable.data());
        argv.push_back(nullptr);
        envp.push_back(nullptr);

        // Children that run together would mix their lines, so each gets an unnamed file that
        // Judge copies out later. A single job needs none and prints as it goes.
        if (_jobs > 1) {
            child.output = std::tmpfile();
            if (!child.output)
                return std::nullopt;
        }
        // A child may write to the same stdout, so text still buffered here would otherwise appear
        // after the child's lines.
        std::fflush(stdout);
        std::fflush(stderr);
        const pid_t pid = fork();
        if (pid < 0) {
            if (child.output)
                std::fclose(child.output);
            return std::nullopt;
        }
        if (pid == 0) {
            // A runner that is stopped must not leave its tests running.
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            if (child.output) {
                // Both streams share one open file and its offset, so they append to each other
                // instead of overwriting.
                dup2(fileno(child.output), STDOUT_FILENO);
                dup2(fileno(child.output), STDERR_FILENO);
            }
            // Runs the same executable whatever the working folder or the name it was called by.
            // If that fails, _exit leaves without running the parent's exit handlers or flushing
            // its copied buffers, and Judge sees 127.
            execve("/proc/self/exe", argv.data(), envp.data());
            _exit(127);
        }
        return std::pair{pid, std::move(child)};
    }

    // Prints the child's kept output, closes its file and files the test under one verdict. A
    // reason is printed only where the child could not have given it.
    void Judge(const Child& child, int status)
    {
        if (child.output) {
            // The child moved the offset it shares with this process to the end of its output.
            std::fseek(child.output, 0, SEEK_SET);
            char buffer[4096];
            for (std::size_t read; (read = std::fread(buffer, 1, sizeof buffer, child.output)) > 0;)
                std::fwrite(buffer, 1, read, stdout);
            std::fclose(child.output);
        }
        std::error_code ignored;
        // GoogleTest removes the file when its run ends, so a process that ends in the middle of a test leaves it.
        const bool unfinished = std::filesystem::remove(child.unfinished, ignored);

        // Failure is the default and only exit codes 0 and 77 change it. The marker is checked
        // before the code, so a test that calls exit(0) fails with "status 0 before the test did"
        // instead of passing.
        Verdict verdict = Verdict::Failed;
        std::string why;
        if (WIFSIGNALED(status))
            why = fmt::format("killed by signal {} ({})", WTERMSIG(status), strsignal(WTERMSIG(status)));
        else if (const int code = WEXITSTATUS(status); unfinished)
            why = fmt::format("its process ended with status {} before the test did", code);
        else if (code == 0)
            verdict = Verdict::Passed;
        else if (code == kSkipped)
            verdict = Verdict::Skipped;
        else if (code != 1) // 1: GoogleTest has said why
            why = fmt::format("its process ended with status {}", code);

        if (!why.empty())
            fmt::print("[  FAILED  ] {}: {}\n", child.test, why);
        std::fflush(stdout);
        switch (verdict) {
        case Verdict::Passed:
            ++_passed;
            break;
        case Verdict::Failed:
            _failed.push_back(child.test);
            break;
        case Verdict::Skipped:
            _skipped.push_back(child.test);
            break;
        }
    }

    std::vector<std::string> _tests;
    std::vector<std::string> _arguments;
    std::vector<std::string> _environment;
    std::filesystem::path _folder;
    // ZARNOK_TEST_JOBS runs that many at once; their output then comes whole, as each ends.
    std::size_t _jobs = std::max(1, std::getenv("ZARNOK_TEST_JOBS") ? std::atoi(std::getenv("ZARNOK_TEST_JOBS")) : 1);

    // RunIteration resets this and the two lists below; Judge fills them.
    std::size_t _passed = 0;
    std::vector<std::string> _failed;
    std::vector<std::string> _skipped;
};

} // namespace

// Listings and death-test children must leave before SelectedTests, which calls RUN_ALL_TESTS
// itself.
std::optional<int> RunEachInAProcessOfItsOwn(const std::vector<std::string>& arguments)
{
    // A child of a death test runs the one test that it is given.
    if (GTEST_FLAG_GET(list_tests) || !GTEST_FLAG_GET(internal_run_death_test).empty())
        return std::nullopt;
    std::vector<std::string> tests = SelectedTests();
    // A single test needs no process of its own unless it is repeated, since its second round
    // would see what the first left.
    if (tests.empty() || (tests.size() == 1 && GTEST_FLAG_GET(repeat) == 1))
        return std::nullopt;
    const char* oneProcess = std::getenv("ZARNOK_TESTS_IN_ONE_PROCESS");
    if ((oneProcess && std::string_view(oneProcess) == "1") || UnderADebugger()) {
        fmt::print("Note: all tests run in this one process, so each may see what those before it left.\n");
        return std::nullopt;
    }
    // The temporary Runner lives until Run has returned, and its destructor then removes the
    // marker folder.
    return Runner(arguments, std::move(tests)).Run(GTEST_FLAG_GET(repeat));
}

bool PrepareChild(const std::vector<std::string>& arguments)
{
    if (std::ranges::find(arguments, kChildFlag) == arguments.end())
        return false;
    testing::TestEventListeners& listeners = testing::UnitTest::GetInstance()->listeners();
    // Release hands the default printer to the wrapper, and Append hands the wrapper to
    // GoogleTest, so each has one owner.
    listeners.Append(new TestLinesOnly(listeners.Release(listeners.default_result_printer())));
    return true;
}

int ChildStatus(int status)
{
    const testing::UnitTest& unit = *testing::UnitTest::GetInstance();
    // GoogleTest reports success when nothing ran. Status 2 instead of 1 makes Judge print a
    // reason as well, because it takes 1 to mean that a test failure was already explained.
    if (status == 0 && unit.test_to_run_count() == 0) {
        std::fputs("[  FAILED  ] The filter of this process selects no test.\n", stdout);
        return EXIT_FAILURE + 1;
    }
    // A failure outranks a skip: 77 is returned only when the run itself gave 0.
    return status == 0 && unit.skipped_test_count() > 0 ? kSkipped : status;
}

} // namespace zarnok
