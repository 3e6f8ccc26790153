#include "bench/Budget.h"
#include "platform/Application.h"
#include "platform/graphics/Screen.h"
#include "tests/support/TestServer.h"

namespace zarnok::bench {
namespace {

/// Long enough for the video to loop and for a new title to enter the carousel.
constexpr int kFrames = 600;

void RunAppFrame()
{
    application::Step(true);
    application::Draw();
    screen::Present();
}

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
    RunAppFrame();
    long count = 0;
    for ([[maybe_unused]] auto frame : state) {
        const long before = Allocations();
        RunAppFrame();
        count += Allocations() - before;
    }
    Judge(state, {"allocations", static_cast<double>(count), 0, 0});
}
BENCHMARK(IdleMenuAllocations)->Iterations(kFrames);

} // namespace
} // namespace zarnok::bench
