/*
 * Offers the console to the app as exported C functions, which convert their arguments and pass
 * the call to the one shared `Console`. That object does the locking; nothing is kept here besides
 * it. The usual order is `InitOmbrix`, `StartGameOmbrix`, then one of the update functions for
 * each frame, with the picture fetched afterwards. Buffers come without a checked length, so the
 * caller must make them as large as each function needs.
 */
#include "standins/console/Console.h"
#include "standins/console/StateFiles.h"

#include <lz4.h>

#include <algorithm>

using namespace zarnok::console;

namespace {

using Bool32 = std::int32_t;
using Target = void (*)(const char*);
using Dispatcher = void (*)(Target, const char*);

// One byte for each key in the app's buffers, which become bits 0 to 12.
constexpr int kKeyCount = 13;

Console& TheConsole()
{
    // Made on the first call, whichever function that is; the language makes sure that threads
    // calling together get the same finished object.
    static Console console;
    return console;
}

std::uint16_t ToKeys(const std::uint8_t* buffer)
{
    std::uint16_t keys = 0;
    // Any byte but 0 counts as pressed: with bytes 0 and 3 set the result is 1 + 8 = 9. A null
    // buffer means that no key is held.
    for (int key = 0; buffer && key < kKeyCount; ++key)
        keys |= (buffer[key] != 0) << key;
    return keys;
}

const char* AsChars(const void* bytes)
{
    return static_cast<const char*>(bytes);
}

char* AsChars(void* bytes)
{
    return static_cast<char*>(bytes);
}

} // namespace

// The parameter types are exactly those that the app calls through: the sanitizer compares them.
#pragma GCC visibility push(default)
extern "C" {

void InitOmbrix()
{
    TheConsole().PowerOn();
}
void ShutDownOmbrix()
{
    TheConsole().PowerOff();
}
Bool32 StartGameOmbrix(const std::byte* data, int size)
{
    // Null and sizes below 1 are refused before the end pointer is computed.
    return data && size > 0 && TheConsole().Insert({AsChars(data), AsChars(data) + size});
}

void UpdateOmbrix()
{
    TheConsole().RunPaced();
}
void UpdateSinglePlayOmbrix()
{
    TheConsole().RunUnpaced();
}
void UpdateInMicroOmbrix(int budget)
{
    TheConsole().RunLockstep(std::chrono::microseconds(budget));
}

void GetFrameBufferOmbrix(std::byte* pixels, int width, int height)
{
    TheConsole().CopyPicture(pixels, width, height);
}
void GetFirstPixelOmbrix(std::byte* pixel)
{
    TheConsole().CopyPicture(pixel, 1, 1);
}

void UpdateInputOmbrix(const std::uint8_t* p1, const std::uint8_t* p2)
{
    TheConsole().HoldLocalKeys(ToKeys(p1), ToKeys(p2));
}
void UpdateInputP1Ombrix(const std::uint8_t* keys)
{
    TheConsole().HoldLockstepKeys(0, ToKeys(keys));
}
void UpdateInputP2Ombrix(const std::uint8_t* keys)
{
    TheConsole().HoldLockstepKeys(1, ToKeys(keys));
}
void EnableSixButtonControllOmbrix(Bool32 enable)
{
    TheConsole().SetSixButtons(enable);
}

void GetStateOmbrix(std::uint8_t* state)
{
    // Writes `kStateSize` bytes whatever the machine holds, because `EncodeState` pads to that
    // length.
    std::ranges::copy(TheConsole().State(), state);
}
void SetStateOmbrix(const std::uint8_t* state)
{
    // Null becomes an empty state, which `DecodeState` refuses, so the game goes on unchanged.
    // Otherwise `kStateSize` bytes are read.
    TheConsole().SetState({AsChars(state), state ? kStateSize : 0});
}
int LZ4Compress(const std::uint8_t* from, std::uint8_t* to, int size, int capacity)
{
    // Gives the number of bytes written, or 0 when the result does not fit into `capacity`.
    return LZ4_compress_default(AsChars(from), AsChars(to), size, capacity);
}
int LZ4DeCompress(const std::uint8_t* from, std::uint8_t* to, int size, int capacity)
{
    // Gives the unpacked size, or a negative number when the data is malformed or needs more than
    // `capacity`.
    return LZ4_decompress_safe(AsChars(from), AsChars(to), size, capacity);
}

Bool32 SaveGameOmbrix(const char* path)
{
    return TheConsole().Save(path);
}
Bool32 LoadGameOmbrix(const char* path, int crc)
{
    // The signed value keeps its bits on the way to the unsigned identity: -1 arrives as
    // 4,294,967,295.
    return TheConsole().Load(path, crc);
}
void SetBramSavePath(const char* path)
{
    TheConsole().SetBackupPath(path);
}
void LoadBram()
{
    TheConsole().LoadBackup();
}
void SaveBram()
{
    TheConsole().SaveBackup();
}

std::uint8_t GetRomAtOmbrix(std::uint32_t address)
{
    return TheConsole().ReadRom(address);
}
void WriteRomAtOmbrix(std::uint32_t address, std::uint8_t value)
{
    TheConsole().WriteRom(address, value);
}
std::uint8_t GetByteAtOmbrix(std::uint32_t address)
{
    return TheConsole().ReadMemory(address, 1);
}
void WriteByteAtOmbrix(std::uint32_t address, std::uint32_t value)
{
    TheConsole().WriteMemory(address, value, 1);
}

void EnableSoundOmbrix(Bool32 enable)
{
    TheConsole().SetSoundEnabled(enable);
}
void UpdateContext(Bool32 focus)
{
    TheConsole().SetSoundFocus(focus);
}
void OnPauseOmbrix()
{
    TheConsole().SetPaused(true);
}
void OnResumeOmbrix()
{
    TheConsole().SetPaused(false);
}
void OnEnterBackGroundOmbrix()
{
    // Kept apart from the pause, so coming back to the foreground does not resume a game that the
    // player paused.
    TheConsole().SetAway(true);
}
void OnEnterForeGroundOmbrix()
{
    TheConsole().SetAway(false);
}

void SetupGameReWindStateOmbrix(int seconds)
{
    TheConsole().SetRewindSeconds(seconds);
}
void LoadGameReWindStateOmbrix()
{
    TheConsole().FinishRewind();
}

void SetShowWaitingDialogFunc(Target t, Dispatcher d)
{
    TheConsole().SetCallback(Notice::PeerPaused, {t, d});
}
void SetCloseWaitingDialogFunc(Target t, Dispatcher d)
{
    // `None` has a slot of its own: `TryFrame` reports it like the other notices, whereas an empty
    // result from `TakeNotice` calls nothing.
    TheConsole().SetCallback(Notice::None, {t, d});
}
void SetShowWaitingDialogWithCodeFunc(Target t, Dispatcher d)
{
    // This callback gets the room number as decimal text; the others get an empty string.
    TheConsole().SetCallback(Notice::WaitingForGuest, {t, d});
}
void SetShowWaitingDialogWithRetryFunc(Target t, Dispatcher d)
{
    TheConsole().SetCallback(Notice::HostLost, {t, d});
}
void SetShowWrongRomNameDialogFunc(Target t, Dispatcher d)
{
    TheConsole().SetCallback(Notice::WrongRom, {t, d});
}

void WaitingForClientConnectedOmbrix()
{
    // Polls once and returns without waiting, so the app has to call it repeatedly.
    TheConsole().PollLink();
}
Bool32 IsClientConnectedOmbrix()
{
    return TheConsole().IsLinkConnected(true);
}
Bool32 CreateClientOmbrix(std::uint32_t room, std::uint32_t port)
{
    return TheConsole().OpenLink(false, room, port);
}
void ForcedOnlineThreadUpdateOmbrix(Bool32 enable)
{
    TheConsole().SetLinkPolling(enable);
}
Bool32 IsClientConnectedtoServerOmbrix()
{
    return TheConsole().IsLinkConnected(false);
}
void SetEmulatorForMultiPlayerOmbrix()
{
    TheConsole().BeginLinkPlay();
}
Bool32 IsInMultiplayerModeOmbrix()
{
    return TheConsole().IsInLinkPlay();
}
void ClientReConnectOmbrix()
{
    TheConsole().ReconnectLink();
}
void SendQuitMessageToOther()
{
    TheConsole().QuitLink();
}
void DestroyedClientServerOmbrix()
{
    TheConsole().CloseLink();
}

std::uint32_t CreateServerOmbrix(const char* host, std::uint32_t port)
{
    const auto room = ParseLocalAddress(host);
    // The room is the number parsed from the host's address, and the caller gets it back. 0 means
    // that the address or the link failed.
    return room && TheConsole().OpenLink(true, *room, port) ? *room : 0;
}

std::int32_t GetValueAtOmbrix(std::uint32_t address, Bool32 isShort, Bool32 isDecimal)
{
    const auto value = TheConsole().ReadMemory(address, isShort ? 2 : 4);
    // Packed decimal holds one digit in every four bits: 0x1234 is read as 1234, where the plain
    // value would be 4660.
    return static_cast<std::int32_t>(isDecimal ? FromPackedDecimal(value) : value);
}

void WriteValueAtOmbrix(std::uint32_t address, std::uint32_t value, Bool32 isShort)
{
    // The value is stored as given; a caller who wants packed decimal has to pack it first.
    TheConsole().WriteMemory(address, value, isShort ? 2 : 4);
}

Bool32 GetFrameRewindBufferOmbrix(std::byte* pixels, int width, int height)
{
    // With the history used up, `pixels` is left untouched and the playback stays at its last
    // snapshot.
    if (!TheConsole().StepRewind())
        return false;
    TheConsole().CopyPicture(pixels, width, height);
    return true;
}

} // extern "C"
#pragma GCC visibility pop
