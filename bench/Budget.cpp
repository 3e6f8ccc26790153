/*
 * Runs the registered benchmarks and turns their figures into a pass or a failure. A benchmark
 * hands its figures to `Judge`, which stores them as counters and a label on the state; the
 * reporter reads them back by name after the run, prints the row and remembers in `allKept`
 * whether a budget was exceeded. `main` makes the exit status from that. The replaced `operator
 * new` feeds one counter for the whole process, which `JudgeFrameAllocations` samples around each
 * frame.
 */
#include "bench/Budget.h"

#include "platform/Application.h"
#include "platform/Log.h"
#include "platform/graphics/Screen.h"
#include "tools/drive/Driver.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <new>
#include <utility>

namespace zarnok::bench {
namespace {

// Atomic because `operator new` may run on several threads at once. It only ever grows; readers
// take differences.
std::atomic<long> allocations = 0;
bool appStarted = false;

/// Prints one row of scripts/bench's table for each benchmark.
class BudgetReporter final : public benchmark::BenchmarkReporter {
public:
    bool allKept = true;

    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            // A copy, since `operator[]` on the counters may insert and the run is const. A run
            // that ended without `Judge` has no "budget" counter and counts as over, so a skipped
            // benchmark cannot pass.
            auto figures = run.counters;
            const bool kept = figures.contains("budget") && figures["measured"].value <= figures["budget"].value;
            allKept = allKept && kept;
            fmt::print("{:<32}{:>12.1f}{:>12.1f}{:>12.1f}  {:<20}  {}\n", run.run_name.function_name,
                       figures["measured"].value, figures["floor"].value, figures["budget"].value, run.report_label,
                       kept ? "ok" : "OVER");
        }
    }
};

/// The time that this thread has waited on a run queue, in nanoseconds; zero where the kernel does not keep it.
long QueuedNanoseconds()
{
    long running = 0;
    long queued = 0;
    // If the file cannot be opened, the extraction writes nothing and both values stay zero.
    std::ifstream("/proc/thread-self/schedstat") >> running >> queued;
    return queued;
}

void Require(const Status& status, std::string_view what)
{
    if (status)
        return;
    Warn("{}: {}", what, status.error().message);
    // Ends at once, without destructors or exit handlers, so neither the reporter's row nor
    // `application::Close` follows.
    std::_Exit(EXIT_FAILURE);
}

} // namespace

void Judge(benchmark::State& state, const Verdict& verdict)
{
    state.SetLabel(std::string(verdict.unit));
    // Replaces all counters of the state. The names must match those that `ReportRuns` looks up.
    state.counters = {{"measured", verdict.measured}, {"floor", verdict.floor}, {"budget", verdict.budget}};
}

double CpuMicroseconds(const std::function<void()>& work)
{
    const auto now = [] {
        timespec time{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
        return static_cast<double>(time.tv_sec) * 1e6 + static_cast<double>(time.tv_nsec) / 1e3;
    };
    const double start = now();
    work();
    return now() - start;
}

double UnqueuedMilliseconds(const std::function<void()>& work)
{
    const long queuedBefore = QueuedNanoseconds();
    const auto start = std::chrono::steady_clock::now();
    work();
    const std::chrono::duration<double, std::milli> wall = std::chrono::steady_clock::now() - start;
    // The kernel's figure is in nanoseconds: 20 ms on the wall with 5,000,000 ns queued gives 15
    // ms.
    return wall.count() - static_cast<double>(QueuedNanoseconds() - queuedBefore) / 1e6;
}

void RunAppFrame(bool paced)
{
    application::Step(paced);
    application::Draw();
    screen::Present();
}

void JudgeFrameAllocations(benchmark::State& state)
{
    long count = 0;
    for ([[maybe_unused]] auto frame : state) {
        // Sampled inside the loop, so allocations between iterations stay out. Other threads'
        // allocations during the frame are included, as the counter is shared.
        const long before = allocations;
        RunAppFrame(true);
        count += allocations - before;
    }
    Judge(state, {"allocations", static_cast<double>(count), 0, 0});
}

void Drive(std::initializer_list<std::string_view> steps)
{
    // The exchange makes later calls skip the start, so a benchmark can split its steps over
    // several calls.
    if (!std::exchange(appStarted, true))
        Require(drive::Start(), "the app does not start");
    for (const std::string_view step : steps)
        Require(drive::Run(step), step);
}

} // namespace zarnok::bench

// The other forms of new and delete end up in these. Weak, so that a sanitizer's own take their place.
[[gnu::weak]] void* operator new(std::size_t size)
{
    ++zarnok::bench::allocations;
    // `malloc(0)` may return null, which would look like a failure here, so an empty request takes
    // one byte.
    if (void* memory = std::malloc(size == 0 ? 1 : size))
        return memory;
    throw std::bad_alloc();
}

[[gnu::weak]] void* operator new(std::size_t size, std::align_val_t alignment)
{
    ++zarnok::bench::allocations;
    // Size 20 with alignment 16 becomes (20 + 15) / 16 * 16 = 32; size 0 counts as 1 and becomes
    // 16.
    const auto align = static_cast<std::size_t>(alignment);
    // aligned_alloc wants a whole number of alignments.
    if (void* memory = std::aligned_alloc(align, (std::max<std::size_t>(size, 1) + align - 1) / align * align))
        return memory;
    throw std::bad_alloc();
}

// Memory from `aligned_alloc` is released by `free` too, so every form of delete here does the
// same.
[[gnu::weak]] void operator delete(void* memory, std::align_val_t) noexcept
{
    std::free(memory);
}

[[gnu::weak]] void operator delete(void* memory, std::size_t, std::align_val_t) noexcept
{
    std::free(memory);
}

[[gnu::weak]] void operator delete(void* memory) noexcept
{
    std::free(memory);
}

[[gnu::weak]] void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    zarnok::bench::BudgetReporter reporter;
    // Zero when the filter matches no benchmark. That fails the process, so a misspelt name does
    // not pass for a kept budget.
    const bool anyRan = benchmark::RunSpecifiedBenchmarks(&reporter) > 0;
    if (zarnok::bench::appStarted)
        zarnok::application::Close();
    return anyRan && reporter.allKept ? EXIT_SUCCESS : EXIT_FAILURE;
}
