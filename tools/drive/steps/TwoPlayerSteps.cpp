#include "emulator/CorvaneManager.h"
#include "platform/codec/Digest.h"
#include "platform/scene/World.h"
#include "tools/drive/Driver.h"

#include <fstream>

namespace zarnok::drive {
namespace {

constexpr std::uint32_t kFrameCounter = 0xFFFC04;
constexpr int kFramesToCompare = 10;

/// Digests of the machine state, by frame.
using Trace = std::map<int, std::string>;

/// Nothing when the emulation thread moved on meanwhile.
std::optional<Trace::value_type> Sample(const CorvaneManager& runtime)
{
    const int frame = runtime.GetValueAtAddress(kFrameCounter, false, false);
    const Emulator::State state = *runtime.emulator()->GetGameState();
    if (frame != runtime.GetValueAtAddress(kFrameCounter, false, false))
        return std::nullopt;
    return {{frame, digest::Hex(digest::Md5({reinterpret_cast<const char*>(state.data()), state.size()}))}};
}

Trace ReadTrace(const std::string& path)
{
    Trace trace;
    std::ifstream file(path);
    // A line that is still being written ends at the end of the file.
    for (std::pair<int, std::string> line; file >> line.first >> line.second && !file.eof();)
        trace.insert(line);
    return trace;
}

Status ExpectSameMachine(Words& words)
{
    std::ofstream ownFile(words.Next());
    const std::string otherPath = words.Next();
    Trace own;
    return Eventually([&]() -> Status {
        const auto* runtime = World::Find<CorvaneManager>();
        if (!runtime || !runtime->HasGame())
            return Error{"no game is running"};
        if (const auto sample = Sample(*runtime); sample && own.insert(*sample).second)
            ownFile << sample->first << ' ' << sample->second << '\n' << std::flush;

        int alike = 0;
        for (const auto& [frame, state] : ReadTrace(otherPath)) {
            if (own.contains(frame) && own[frame] != state)
                return Error{fmt::format("the machines differ at frame {}", frame)};
            alike += own.contains(frame);
        }
        return alike >= kFramesToCompare ? Status(Ok) : Error{fmt::format("only {} frames were seen by both", alike)};
    });
}

const StepGroup group{{"expect same machine", ExpectSameMachine}};

} // namespace
} // namespace zarnok::drive
