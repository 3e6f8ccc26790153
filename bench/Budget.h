#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <string_view>

/// A budget is a Google Benchmark that ends by calling `Judge`. Each runs in a process of its own, with a temporary
/// data folder. To add one, put a file beside this one and name it in CMakeLists.txt.
namespace zarnok::bench {

struct Verdict {
    std::string_view unit;
    double measured;
    /// What the same work costs without our code, or at best.
    double floor;
    /// The most that `measured` may be.
    double budget;
};

void Judge(benchmark::State& state, const Verdict& verdict);

/// The processor time that this thread spends on `work`, in microseconds. Unlike the time on the wall, it hardly
/// depends on what else the machine is doing. Measure the floor in the same loop, so that both meet the same caches.
double CpuMicroseconds(const std::function<void()>& work);

/// The time on the wall that `work` takes, in milliseconds, less what this thread spends waiting for a processor
/// while other programs use them all. Time that it sleeps or blocks still counts, so a stall shows and a busy machine
/// does not.
double UnqueuedMilliseconds(const std::function<void()>& work);

/// What `application::Run` does in a frame. `paced` adds its sleep, which takes no processor time.
void RunAppFrame(bool paced);

/// Runs a paced frame of the app for each iteration and judges how often any thread called `operator new` in them:
/// never. The C libraries call `malloc` and are not counted.
void JudgeFrameAllocations(benchmark::State& state);

/// Starts the real app, if it is not running yet, and runs steps of docs/testing.md. A failed step ends the process.
void Drive(std::initializer_list<std::string_view> steps);

} // namespace zarnok::bench
