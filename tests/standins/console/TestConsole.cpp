/*
 * Wraps the library's raw entry points for tests. Boot comes first and may be repeated; Run sets
 * the keys and then steps frames.
 */
#include "tests/standins/console/TestConsole.h"

#include "platform/storage/Files.h"
#include "platform/storage/Resources.h"

namespace zarnok::console {

TestConsole::TestConsole()
{
    static int copies = 0;
    // The loader hands out one instance per library file, so a numbered copy gives each console
    // globals of its own.
    const auto library = files::DataFolder() / fmt::format("console{}.so", ++copies);
    std::filesystem::copy_file(ombrix::LibraryPath(), library);
    static_cast<EmulatorApi&>(*this) = *ombrix::OpenEmulator(library);
    static_cast<LobbyApi&>(*this) = *ombrix::OpenLobby(library);
}

std::string TestConsole::Rom()
{
    return *files::Read(*resources::Find("ROMs/R_EN"));
}

bool TestConsole::Boot(const std::string& rom)
{
    InitOmbrix();
    return StartGameOmbrix(reinterpret_cast<const std::byte*>(rom.data()), std::ssize(rom));
}

void TestConsole::BeginGame()
{
    Run(1, KeyStart);
    // A frame without keys releases Start.
    Run(1);
}

void TestConsole::Hold(int keys)
{
    std::array<std::uint8_t, 13> buffer, none{};
    // Bit n becomes byte n: keys = 5 sets bytes 0 and 2. The second pad stays idle.
    for (std::size_t key = 0; key < buffer.size(); ++key)
        buffer[key] = keys >> key & 1;
    UpdateInputOmbrix(buffer.data(), none.data());
}

void TestConsole::Run(int frames, int keys)
{
    Hold(keys);
    for (int frame = 0; frame < frames; ++frame)
        UpdateInMicroOmbrix(0);
}

std::vector<std::uint8_t> TestConsole::State()
{
    // The library gets no length, so the buffer must hold the whole state.
    std::vector<std::uint8_t> state(140620);
    GetStateOmbrix(state.data());
    return state;
}

std::vector<std::byte> TestConsole::Picture()
{
    std::vector<std::byte> picture(320 * 240 * 3);
    GetFrameBufferOmbrix(picture.data(), 320, 240);
    return picture;
}

} // namespace zarnok::console
