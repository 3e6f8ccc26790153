/*
 * Times how long the app takes from its launch to its first presented frame, against a bare window
 * program. Both are started as child processes with the probe preloaded, which ends them at their
 * first present with a status that tells this end from any other. The time therefore includes
 * loading the program and its exit, for both alike.
 */
#include "bench/Budget.h"
#include "bench/startup/FirstFrameProbe.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>

namespace zarnok::bench {
namespace {

/// Nothing when the program ends without having shown a frame.
std::optional<double> MillisecondsToFirstFrame(std::string program)
{
    // The second element stays null and ends the argument list, as `posix_spawn` requires.
    // `program` is taken by value because the list needs writable characters.
    const std::array<char*, 2> arguments{program.data()};
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    int status = 0;
    // A crash, a failed launch or a normal exit with another status all give nothing, so a program
    // that fails early is not taken for a fast one.
    if (posix_spawn(&child, program.c_str(), nullptr, nullptr, arguments.data(), environ) != 0 ||
        waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != kFirstFrameStatus)
        return std::nullopt;
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// A busy machine only ever adds time, so the best run of each program counts.
void StartToFirstFrame(benchmark::State& state)
{
    // The children inherit both variables through `environ`. This process is loaded already, so
    // the probe does not enter it.
    setenv("LD_PRELOAD", ZARNOK_FIRST_FRAME_PROBE, 1);
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    double ours = INFINITY;
    double floor = INFINITY;
    for ([[maybe_unused]] auto run : state) {
        const auto app = MillisecondsToFirstFrame(ZARNOK_APP);
        const auto bare = MillisecondsToFirstFrame(ZARNOK_BARE_WINDOW);
        // Leaves without calling `Judge`, which the reporter counts as over budget.
        if (!app || !bare)
            return state.SkipWithError("a program showed no frame");
        ours = std::min(ours, *app);
        floor = std::min(floor, *bare);
    }
    // A best bare start of 80 ms allows the app 120 ms.
    Judge(state, {"ms", ours, floor, 1.5 * floor});
}
BENCHMARK(StartToFirstFrame)->Iterations(30);

} // namespace
} // namespace zarnok::bench
