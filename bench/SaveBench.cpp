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

/// The flushes of one save of a signed-in player, upload included, as the crash trace counts them. Each is a wait for
/// the disk, so a save may make only those that its guarantees need.
void FlushesOfASignedInSave(benchmark::State& state)
{
    // Read once, at the first file operation of the process.
    const files::Path trace = files::Path(std::getenv("ZARNOK_DATA_DIR")).parent_path() / "save-trace";
    setenv("ZARNOK_CRASH_TRACE", trace.c_str(), 1);
    const TestServer server;
    Drive({"boot", "tap Btn3", "tap Btn0", "tap DialogAgeGate/BtnOK", "tap DialogInitialDisclosure/BtnOK"});
    Drive({"tap BtnLeaderboard", "tap text _DIALOG_BUTTON_SIGN_IN", "tap BtnOK"});
    Drive({"pref IsCompletedTutorialPlayGameScene int 1", "pref IsCompletedTutorialDialogPause int 1",
           "pref HasRated int 1", "play", "fight", "tap BtnPause", "expect game paused"});
    int flushes = 0;
    int preferenceWrites = 0;
    for ([[maybe_unused]] auto each : state) {
        const std::size_t before = Lines(trace).size();
        Drive({"tap BtnSave", "tap Slot1", "expect text _SAVE_COMPLETE"});
        const std::vector<std::string> lines = Lines(trace);
        for (std::size_t index = before; index < lines.size(); ++index) {
            flushes += lines[index].find(" flush ") != std::string::npos;
            preferenceWrites +=
                lines[index].find(" rename ") != std::string::npos && lines[index].ends_with("/prefs.json");
        }
    }
    const std::string unit = fmt::format("fsyncs, {} of prefs", preferenceWrites);
    Judge(state, {unit, static_cast<double>(flushes), 6, 11});
}
BENCHMARK(FlushesOfASignedInSave)->Iterations(1);

} // namespace
} // namespace zarnok::bench
