#include "bench/Budget.h"
#include "tests/support/TestServer.h"

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>

namespace zarnok::bench {
namespace {

/// Long enough for the video to loop and for a new title to enter the carousel.
constexpr int kFrames = 600;

/// A new player, online and signed in, with the video and the carousel running.
void ReachTheMenu()
{
    Drive({"boot", "tap Btn3", "tap Btn0", "tap DialogAgeGate/BtnOK", "tap DialogInitialDisclosure/BtnOK"});
    Drive({"tap BtnLeaderboard", "tap text _DIALOG_BUTTON_SIGN_IN", "tap BtnOK",
           "expect visible CrossPromoPane/Caption"});
}

// A frame that sends something, or shows a text for the first time, is not idle. So every caption of the carousel is
// drawn once and the start's analytics go out; the count then falls between two of the help desk's polls.
void Settle()
{
    for (int title = 0; title < 5; ++title)
        Drive({"wait 10", "shot warm-up.png 1"});
    Drive({"pace on", "wait 11", "pace off"});
}

void IdleMenuAllocations(benchmark::State& state)
{
    const TestServer server;
    ReachTheMenu();
    Settle();
    RunAppFrame(true);
    JudgeFrameAllocations(state);
}
BENCHMARK(IdleMenuAllocations)->Iterations(kFrames);

/// What the process keeps in memory, once the allocator has given back what is free.
double ResidentKiB()
{
    malloc_trim(0);
    long total = 0;
    long resident = 0;
    std::ifstream("/proc/self/statm") >> total >> resident;
    return static_cast<double>(resident * sysconf(_SC_PAGESIZE)) / 1024;
}

void MemoryOverRounds(benchmark::State& state)
{
    constexpr int kWarmUpRounds = 5;
    const TestServer server;
    ReachTheMenu();
    Drive({"pref IsCompletedTutorialPlayGameScene int 1", "pref IsCompletedTutorialDialogPause int 1",
           "pref HasRated int 1", "pref email_filled int 1"});
    int round = 0;
    double early = 0;
    double late = 0;
    for ([[maybe_unused]] auto each : state) {
        Drive({"tap BtnStart", "tap BtnSingle", "expect scene Game", "fight", "tap BtnPause", "tap BtnMainMenu",
               "tap text _DIALOG_BUTTON_QUIT", "expect scene MainMenu", "wait 3", "pace on", "shot menu.png",
               "pace off"});
        (++round == kWarmUpRounds ? early : late) = ResidentKiB();
    }
    Judge(state, {"KiB after 50 rounds", late, early, early + 1024});
}
BENCHMARK(MemoryOverRounds)->Iterations(50);

/// The splash waits for several requests, and here none is ever answered.
void LongestFrameInAStall(benchmark::State& state)
{
    constexpr double kFrameMilliseconds = 1000.0 / 60;
    // From about here, an eye takes a gap for a freeze.
    constexpr double kNoticeable = 100;
    const TestServer server;
    server.AddFault({.match = "/", .kind = "stall"});
    Drive({"scene Splash", "shot warm-up.png 1"});

    double longest = 0;
    for ([[maybe_unused]] auto frame : state)
        longest = std::max(longest, UnqueuedMilliseconds([] { RunAppFrame(true); }));
    Drive({"patience 0", "expect scene Splash"});
    server.Heal();
    Judge(state, {"ms", longest, kFrameMilliseconds, kNoticeable});
}
BENCHMARK(LongestFrameInAStall)->Iterations(300);

} // namespace
} // namespace zarnok::bench
