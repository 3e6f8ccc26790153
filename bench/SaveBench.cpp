#include "bench/Budget.h"
#include "platform/storage/Files.h"
#include "tests/support/TestServer.h"

#include <fmt/format.h>

#include <cstdlib>
#include <fstream>
#include <vector>

namespace zarnok::bench {
namespace {

std::vector<std::string> Lines(const files::Path& trace)
{
    std::vector<std::string> lines;
    std::ifstream file(trace);
    for (std::string line; std::getline(file, line);)
        lines.push_back(std::move(line));
    return lines;
}

/// What one save of a signed-in player into an empty slot cost, upload included.
struct SaveCost {
    int flushes = 0;
    int preferenceWrites = 0;
    std::size_t requests = 0;
    double milliseconds = 0;
};

SaveCost MeasureASignedInSave()
{
    // Read once, at the first file operation of the process.
    const files::Path trace = files::Path(std::getenv("ZARNOK_DATA_DIR")).parent_path() / "save-trace";
    setenv("ZARNOK_CRASH_TRACE", trace.c_str(), 1);
    const TestServer server;
    Drive({"boot", "tap Btn3", "tap Btn0", "tap DialogAgeGate/BtnOK", "tap DialogInitialDisclosure/BtnOK"});
    Drive({"tap BtnLeaderboard", "tap text _DIALOG_BUTTON_SIGN_IN", "tap BtnOK"});
    Drive({"pref IsCompletedTutorialPlayGameScene int 1", "pref IsCompletedTutorialDialogPause int 1",
           "pref HasRated int 1", "play", "fight", "tap BtnPause", "expect game paused", "tap BtnSave"});

    SaveCost cost;
    const std::size_t linesBefore = Lines(trace).size();
    const std::size_t requestsBefore = server.Requests().size();
    cost.milliseconds = UnqueuedMilliseconds([] { Drive({"tap Slot1", "expect text _SAVE_COMPLETE"}); });
    cost.requests = server.Requests().size() - requestsBefore;
    const std::vector<std::string> lines = Lines(trace);
    for (std::size_t index = linesBefore; index < lines.size(); ++index) {
        cost.flushes += lines[index].find(" flush ") != std::string::npos;
        cost.preferenceWrites +=
            lines[index].find(" rename ") != std::string::npos && lines[index].ends_with("/prefs.json");
    }
    return cost;
}

/// Each flush is a wait for the disk, so a save may make only those that its guarantees need. The floor is a rollback
/// copy, the save and its details, each with its folder.
void FlushesOfASignedInSave(benchmark::State& state)
{
    SaveCost cost;
    for ([[maybe_unused]] auto each : state)
        cost = MeasureASignedInSave();
    const std::string unit = fmt::format("fsyncs, {} of prefs", cost.preferenceWrites);
    Judge(state, {unit, static_cast<double>(cost.flushes), 6, 7});
}
BENCHMARK(FlushesOfASignedInSave)->Iterations(1);

/// The floor is the server's time for the token check and an upload into a new cell: the cell, the upload form, the
/// file and its details. The look at the cell list before the save is one request more, which keeps another device's
/// save from being replaced unasked; the look after the new cell is made is another, since a backend may put the cell
/// in another slot than the one it was told. A save into a cell that exists makes neither of the last two.
void RequestsOfASignedInSave(benchmark::State& state)
{
    SaveCost cost;
    for ([[maybe_unused]] auto each : state)
        cost = MeasureASignedInSave();
    Judge(state, {"requests to the server", static_cast<double>(cost.requests), 5, 7});
}
BENCHMARK(RequestsOfASignedInSave)->Iterations(1);

/// From the tap on the slot to "Game saved". The floor is the pause that lets the saving dialog show before the upload.
void TimeOfASignedInSave(benchmark::State& state)
{
    SaveCost cost;
    for ([[maybe_unused]] auto each : state)
        cost = MeasureASignedInSave();
    Judge(state, {"ms from the tap to the answer", cost.milliseconds, 100, 750});
}
BENCHMARK(TimeOfASignedInSave)->Iterations(1);

} // namespace
} // namespace zarnok::bench
