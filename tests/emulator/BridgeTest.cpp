/*
 * Checks the bridge to the native emulator library at two points: KolmarOmbrel, which wraps the
 * library's entry points, and DelegateHandler, which carries callbacks from other threads into the
 * app's frames. The emulator tests open a library, start a game from the ROM and then look at
 * states, ROM bytes or the battery file. The callback tests raise texts and run frames by hand, so
 * that they can tell what was delivered before a frame from what was delivered in it.
 */
#include "emulator/bridge/DelegateHandler.h"
#include "emulator/bridge/KolmarOmbrel.h"
#include "platform/scene/World.h"
#include "platform/storage/Files.h"
#include "platform/storage/Resources.h"
#include "standins/console/game/Memory.h"
#include "tests/support/Frames.h"

#include <gmock/gmock.h>

namespace zarnok {
namespace {

using testing::ElementsAre;

std::filesystem::path TestLibrary(std::string_view name)
{
    // Test libraries lie in the same folder as the one that LibraryPath names, so "ombrixContract"
    // becomes libombrixContract.so beside it.
    return ombrix::LibraryPath().parent_path() / fmt::format("lib{}.so", name);
}

// The stand-in's decoder answers the bytes that it wrote, the other the bytes that it read.
TEST(KolmarOmbrelTest, LoadsWhatUnpacksWithoutAnError)
{
    // The two decoders answer different counts for the same pack, so a load that compared the
    // answer with the state's size would work with only one of them.
    for (const auto& path : {ombrix::LibraryPath(), TestLibrary("ombrixContract")}) {
        SCOPED_TRACE(path.filename().string());
        const auto library = *ombrix::OpenEmulator(path);
        KolmarOmbrel emulator(library);
        emulator.Init();
        ASSERT_TRUE(emulator.StartGame(*resources::LoadBytes("ROMs/R_EN")));
        const auto state = *emulator.GetGameState(), packed = *emulator.GetGameState(true);
        EXPECT_EQ(state.size(), 140620U);
        EXPECT_LT(packed.size(), state.size());

        // The states above were taken at frame 0. This step moves the counter to 1, so a refused
        // load that changed the game after all would show below.
        emulator.UpdateInMicro(0);
        EXPECT_FALSE(emulator.SetGameState(std::span(packed).first(packed.size() / 2), true));
        EXPECT_FALSE(emulator.SetGameState({}, true));
        // Packed bytes passed as a plain state must be refused too, as nothing but the flag tells
        // the two forms apart here.
        EXPECT_FALSE(emulator.SetGameState(packed));
        EXPECT_EQ(emulator.GetValueAt(console::address::kFrame, false, false), 1);

        EXPECT_TRUE(emulator.SetGameState(packed, true));
        EXPECT_TRUE(emulator.GetGameState() == state);

        // Whatever the decoder wrote is the state, even when it is short of one.
        Emulator::State shortPack(state.size());
        // Packs 140619 of the 140620 bytes, so that unpacking ends one byte short of a full state.
        shortPack.resize(library.LZ4Compress(state.data(), shortPack.data(), 140619, 140620));
        // Moves the counter off 0 again. Otherwise the 0 expected below would also hold if the
        // load had done nothing.
        emulator.UpdateInMicro(0);
        EXPECT_TRUE(emulator.SetGameState(shortPack, true));
        EXPECT_EQ(emulator.GetValueAt(console::address::kFrame, false, false), 0);
        emulator.Destroyed();
    }
}

TEST(KolmarOmbrelTest, DoesWithoutTheEntryPointsThatNoGameCalls)
{
    const auto library = *ombrix::OpenEmulator(TestLibrary("ombrixContract"));
    // First makes sure that this library really lacks the three entry points, as the answers below
    // would prove nothing otherwise.
    EXPECT_FALSE(library.GetRomAtOmbrix || library.IsInMultiplayerModeOmbrix || library.GetFirstPixelOmbrix);
    KolmarOmbrel emulator(library);
    emulator.Init();
    ASSERT_TRUE(emulator.StartGame(*resources::LoadBytes("ROMs/R_EN")));
    emulator.WriteRomAt(0xA, 1);
    emulator.UpdateSinglePlayer();
    // The 1 written above does not come back: without the entry point for reading, the answer is
    // 0.
    EXPECT_EQ(emulator.GetRomAt(0xA), 0);
    EXPECT_FALSE(emulator.IsInMultiplayerMode());
    emulator.Destroyed();
}

TEST(KolmarOmbrelTest, KeepsTheBatteryRamAsideOnlyWhileTheLibraryWritesIt)
{
    const auto library = *ombrix::OpenEmulator();
    KolmarOmbrel emulator(library);
    emulator.Init();
    const files::Path bram = files::DataFolder() / "Bram.sav";
    emulator.EmulatorSetBramSavePath(bram);
    ASSERT_TRUE(emulator.StartGame(*resources::LoadBytes("ROMs/R_EN")));
    // The second pass begins with the battery file that the first one wrote, so it covers writing
    // over an existing save. After each pause only the new file may remain.
    for (int pause = 0; pause < 2; ++pause) {
        emulator.OnPause();
        EXPECT_GT(std::filesystem::file_size(bram), 0U);
        EXPECT_FALSE(files::IsFile(bram.string() + ".rollback"));
        emulator.OnResume();
    }
}

TEST(KolmarOmbrelTest, GivesNoStateWhenPackingFails)
{
    auto library = *ombrix::OpenEmulator();
    // LZ4 answers 0 when it could not compress, and that must give no state instead of an empty
    // one.
    library.LZ4Compress = [](const ombrix::Byte*, ombrix::Byte*, int, int) { return 0; };
    EXPECT_FALSE(KolmarOmbrel(library).GetGameState(true));
}

// A global, because the callback is a plain function and cannot carry a list of its own. Nothing
// clears it, so the test that expects it to stay empty must not follow the other in one process.
std::vector<std::string> heard;
constexpr auto Raise = DelegateHandler::InputStringDelegateInManagedCode;

void Hear(const char* text)
{
    heard.emplace_back(text);
    // Raises again from inside a callback. The new text has to wait behind "second", yet still
    // arrives in the same frame.
    if (heard.back() == "first")
        Raise(Hear, "raised by a callback");
}

TEST(DelegateHandlerTest, RunsCallbacksOfOtherThreadsInOrderInTheNextFrame)
{
    World::CreateRoot("Handler").Add<DelegateHandler>();
    // Each text is destroyed at the end of its pass, before the frame that delivers it, so the
    // handler must keep its own copy. Joining first means that an empty list shows that nothing
    // ran on the raising thread.
    std::thread([] {
        for (const std::string text : {"first", "second"})
            Raise(Hear, text.c_str());
    }).join();
    EXPECT_THAT(heard, ElementsAre());
    RunFrames(1);
    EXPECT_THAT(heard, ElementsAre("first", "second", "raised by a callback"));
}

TEST(DelegateHandlerTest, ACallbackOfAnEndedGameNeverReachesTheNext)
{
    World::CreateRoot("Handler").Add<DelegateHandler>().object().Destroy();
    // Lets the destruction take effect, so that "late" is raised while no handler exists.
    RunFrames(1);
    Raise(Hear, "late");
    World::CreateRoot("Handler").Add<DelegateHandler>();
    RunFrames(1);
    EXPECT_THAT(heard, ElementsAre());
}

} // namespace
} // namespace zarnok
