// An emulator library that keeps to the contract and no more, in front of the stand-in beside it: it offers only the
// entry points that a game calls, and its LZ4 decoder answers the bytes that it read, as LZ4's fast decoder does.
// Built with ZARNOK_WITHOUT_SAVE_BRAM, it also lacks one that the app needs.
#include "platform/emulator/EmulatorLibrary.h"

#include <dlfcn.h>

#include <cstdlib>
#include <filesystem>

namespace {

using namespace zarnok::ombrix;

void* StandIn()
{
    static void* const library = [] {
        Dl_info self{};
        // Asks the loader which file holds this very function, and that is the path of this
        // library. Unlike many C calls, dladdr answers 0 for failure.
        if (!dladdr(reinterpret_cast<void*>(&StandIn), &self))
            std::abort();
        const auto path = std::filesystem::path(self.dli_fname).parent_path() / "libombrixDX.so";
        void* const opened = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!opened)
            std::abort();
        return opened;
    }();
    return library;
}

} // namespace

// Calls the stand-in's entry point of the same name and type.
#define FORWARD(name, ...)                                                                                             \
    static const auto standIn = reinterpret_cast<decltype(&name)>(dlsym(StandIn(), #name));                            \
    return standIn(__VA_ARGS__)

#pragma GCC visibility push(default)
extern "C" {

void InitOmbrix()
{
    FORWARD(InitOmbrix);
}
Bool32 StartGameOmbrix(const std::byte* data, std::int32_t size)
{
    FORWARD(StartGameOmbrix, data, size);
}
void ShutDownOmbrix()
{
    FORWARD(ShutDownOmbrix);
}
void UpdateOmbrix()
{
    FORWARD(UpdateOmbrix);
}
void UpdateInMicroOmbrix(std::int32_t microseconds)
{
    FORWARD(UpdateInMicroOmbrix, microseconds);
}
void GetFrameBufferOmbrix(std::byte* buffer, std::int32_t width, std::int32_t height)
{
    FORWARD(GetFrameBufferOmbrix, buffer, width, height);
}
void UpdateInputOmbrix(const Byte* player1, const Byte* player2)
{
    FORWARD(UpdateInputOmbrix, player1, player2);
}
void UpdateInputP1Ombrix(const Byte* player)
{
    FORWARD(UpdateInputP1Ombrix, player);
}
void UpdateInputP2Ombrix(const Byte* player)
{
    FORWARD(UpdateInputP2Ombrix, player);
}
void EnableSixButtonControllOmbrix(Bool32 enable)
{
    FORWARD(EnableSixButtonControllOmbrix, enable);
}
void GetStateOmbrix(Byte* state)
{
    FORWARD(GetStateOmbrix, state);
}
void SetStateOmbrix(const Byte* state)
{
    FORWARD(SetStateOmbrix, state);
}
std::int32_t LZ4Compress(const Byte* source, Byte* dest, std::int32_t size, std::int32_t capacity)
{
    FORWARD(LZ4Compress, source, dest, size, capacity);
}
// The one entry point that changes an answer. An app that took the result for the length of the
// unpacked data would go wrong with this library.
std::int32_t LZ4DeCompress(const Byte* source, Byte* dest, std::int32_t size, std::int32_t capacity)
{
    // FORWARD is not usable here because it ends in a return, and the result is still needed.
    static const auto standIn = reinterpret_cast<decltype(&LZ4DeCompress)>(dlsym(StandIn(), "LZ4DeCompress"));
    const std::int32_t written = standIn(source, dest, size, capacity);
    // A negative answer is an error and stays as it is. Otherwise the size of the source is
    // reported: 40 bytes that unpack to 100 give 40, not 100.
    return written < 0 ? written : size;
}
Bool32 SaveGameOmbrix(const char* path)
{
    FORWARD(SaveGameOmbrix, path);
}
Bool32 LoadGameOmbrix(const char* path, std::int32_t crc)
{
    FORWARD(LoadGameOmbrix, path, crc);
}
void SetBramSavePath(const char* path)
{
    FORWARD(SetBramSavePath, path);
}
void LoadBram()
{
    FORWARD(LoadBram);
}
#ifndef ZARNOK_WITHOUT_SAVE_BRAM
// Left out as a whole, not made to fail, so that looking up the name in this library finds
// nothing.
void SaveBram()
{
    FORWARD(SaveBram);
}
#endif
std::uint8_t GetByteAtOmbrix(std::uint32_t address)
{
    FORWARD(GetByteAtOmbrix, address);
}
void WriteByteAtOmbrix(std::uint32_t address, std::uint32_t value)
{
    FORWARD(WriteByteAtOmbrix, address, value);
}
std::int32_t GetValueAtOmbrix(std::uint32_t address, Bool32 isShort, Bool32 isDecimal)
{
    FORWARD(GetValueAtOmbrix, address, isShort, isDecimal);
}
void WriteValueAtOmbrix(std::uint32_t address, std::uint32_t value, Bool32 isShort)
{
    FORWARD(WriteValueAtOmbrix, address, value, isShort);
}
void EnableSoundOmbrix(Bool32 enable)
{
    FORWARD(EnableSoundOmbrix, enable);
}
void UpdateContext(Bool32 focus)
{
    FORWARD(UpdateContext, focus);
}
void OnPauseOmbrix()
{
    FORWARD(OnPauseOmbrix);
}
void OnResumeOmbrix()
{
    FORWARD(OnResumeOmbrix);
}
void OnEnterBackGroundOmbrix()
{
    FORWARD(OnEnterBackGroundOmbrix);
}
void OnEnterForeGroundOmbrix()
{
    FORWARD(OnEnterForeGroundOmbrix);
}
void SetupGameReWindStateOmbrix(std::int32_t seconds)
{
    FORWARD(SetupGameReWindStateOmbrix, seconds);
}
Bool32 GetFrameRewindBufferOmbrix(std::byte* buffer, std::int32_t width, std::int32_t height)
{
    FORWARD(GetFrameRewindBufferOmbrix, buffer, width, height);
}
void LoadGameReWindStateOmbrix()
{
    FORWARD(LoadGameReWindStateOmbrix);
}
void SetShowWaitingDialogFunc(TextCallback target, Dispatcher dispatcher)
{
    FORWARD(SetShowWaitingDialogFunc, target, dispatcher);
}
void SetCloseWaitingDialogFunc(TextCallback target, Dispatcher dispatcher)
{
    FORWARD(SetCloseWaitingDialogFunc, target, dispatcher);
}
void SetShowWaitingDialogWithCodeFunc(TextCallback target, Dispatcher dispatcher)
{
    FORWARD(SetShowWaitingDialogWithCodeFunc, target, dispatcher);
}
void SetShowWaitingDialogWithRetryFunc(TextCallback target, Dispatcher dispatcher)
{
    FORWARD(SetShowWaitingDialogWithRetryFunc, target, dispatcher);
}
void SetShowWrongRomNameDialogFunc(TextCallback target, Dispatcher dispatcher)
{
    FORWARD(SetShowWrongRomNameDialogFunc, target, dispatcher);
}
void SendQuitMessageToOther()
{
    FORWARD(SendQuitMessageToOther);
}
void ClientReConnectOmbrix()
{
    FORWARD(ClientReConnectOmbrix);
}

std::uint32_t CreateServerOmbrix(const char* host, std::uint32_t port)
{
    FORWARD(CreateServerOmbrix, host, port);
}
void WaitingForClientConnectedOmbrix()
{
    FORWARD(WaitingForClientConnectedOmbrix);
}
Bool32 IsClientConnectedOmbrix()
{
    FORWARD(IsClientConnectedOmbrix);
}
Bool32 CreateClientOmbrix(std::uint32_t room, std::uint32_t port)
{
    FORWARD(CreateClientOmbrix, room, port);
}
void ForcedOnlineThreadUpdateOmbrix(Bool32 enable)
{
    FORWARD(ForcedOnlineThreadUpdateOmbrix, enable);
}
Bool32 IsClientConnectedtoServerOmbrix()
{
    FORWARD(IsClientConnectedtoServerOmbrix);
}
void SetEmulatorForMultiPlayerOmbrix()
{
    FORWARD(SetEmulatorForMultiPlayerOmbrix);
}
void DestroyedClientServerOmbrix()
{
    FORWARD(DestroyedClientServerOmbrix);
}

} // extern "C"
#pragma GCC visibility pop
