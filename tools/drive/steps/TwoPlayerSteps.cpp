#include "emulator/CorvaneManager.h"
#include "platform/codec/Digest.h"
#include "platform/scene/World.h"
#include "tools/drive/Driver.h"

#include <fstream>

namespace zarnok::drive {
namespace {

constexpr int kFramesToCompare = 10;
constexpr int kLooksInABurst = 40;
constexpr std::chrono::milliseconds kBetweenLooks{8};

/// The state holds the console's frame counter, so two equal digests mean the same machine at the same frame.
std::string StateDigest(Emulator& emulator)
{
    const Emulator::State state = *emulator.GetGameState();
    return digest::Hex(digest::Md5({reinterpret_cast<const char*>(state.data()), state.size()}));
}

Status ExpectSameMachine(Words& words)
{
    std::ofstream ownFile(words.Next());
    const std::string otherPath = words.Next();
    std::set<std::string> own;
    return Eventually([&]() -> Status {
        const auto* runtime = World::Find<CorvaneManager>();
        if (!runtime || !runtime->HasGame())
            return Error{"no game is running"};
        // In bursts: two apps that draw slowly and look once a drawing would hardly ever catch the same frame.
        for (int look = 0; look < kLooksInABurst; ++look) {
            if (const auto [digest, isNew] = own.insert(StateDigest(*runtime->emulator())); isNew)
                ownFile << *digest << '\n' << std::flush;
            std::this_thread::sleep_for(kBetweenLooks);
        }

        int alike = 0;
        std::ifstream otherFile(otherPath);
        for (std::string digest; otherFile >> digest;)
            alike += own.contains(digest);
        if (alike < kFramesToCompare)
            return Error{fmt::format("the other player has seen {} of these {} states", alike, own.size())};
        return Ok;
    });
}

const StepGroup group{{"expect same machine", ExpectSameMachine}};

} // namespace
} // namespace zarnok::drive
