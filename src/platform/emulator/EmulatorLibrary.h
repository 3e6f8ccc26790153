#pragma once

#include "platform/Result.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <type_traits>

/// The C boundary of the emulator library. A buffer travels as a pointer without a length, and like a text it is
/// valid only during the call. An opened library is never closed, so its entry points stay valid.
///
/// What the app relies on besides the calls themselves:
/// - Sizes: a key buffer is 13 bytes; a machine state is 140,620 bytes, which `GetStateOmbrix` writes and
///   `SetStateOmbrix` reads whole; a frame is 320 x 240 pixels of red, green and blue, 230,400 bytes, the top row
///   first, written whole by `GetFrameBufferOmbrix` and `GetFrameRewindBufferOmbrix`; a packed state fits in 140,620.
/// - Any result but 0 of a `Bool32` reads as true.
/// - `StartGameOmbrix` at 0 refuses the game and `LoadGameOmbrix` at 0 the save: play then stops with a notice, and
///   the save file is left alone. `SaveGameOmbrix` at 0 is a failed save.
/// - `LZ4Compress` answers the packed length, and 0 or less when it fails. `LZ4DeCompress` fails only with a negative
///   result; with any other, whatever it wrote is the state.
/// - `GetFrameRewindBufferOmbrix` at 0 has no earlier frame left.
/// - `CreateServerOmbrix` answers 0 when it cannot host, and `CreateClientOmbrix` 0 when it cannot join.
namespace zarnok::ombrix {

using Bool32 = std::int32_t;
using Byte = std::uint8_t;
using TextCallback = void (*)(const char* text);
/// To raise a callback the library calls the dispatcher with the target, from any thread.
using Dispatcher = void (*)(TextCallback target, const char* text);

// clang-format off
#define ZARNOK_EMULATOR_ENTRY_POINTS(X) \
    X(InitOmbrix, void()) \
    X(StartGameOmbrix, Bool32(const std::byte* data, std::int32_t size)) \
    X(ShutDownOmbrix, void()) \
    X(UpdateOmbrix, void()) \
    X(UpdateInMicroOmbrix, void(std::int32_t microseconds)) \
    X(GetFrameBufferOmbrix, void(std::byte* buffer, std::int32_t width, std::int32_t height)) \
    X(UpdateInputOmbrix, void(const Byte* player1, const Byte* player2)) \
    X(UpdateInputP1Ombrix, void(const Byte* player)) \
    X(UpdateInputP2Ombrix, void(const Byte* player)) \
    X(EnableSixButtonControllOmbrix, void(Bool32 enable)) \
    X(GetStateOmbrix, void(Byte* state)) \
    X(SetStateOmbrix, void(const Byte* state)) \
    X(LZ4Compress, std::int32_t(const Byte* source, Byte* dest, std::int32_t size, std::int32_t capacity)) \
    X(LZ4DeCompress, std::int32_t(const Byte* source, Byte* dest, std::int32_t size, std::int32_t capacity)) \
    X(SaveGameOmbrix, Bool32(const char* path)) \
    X(LoadGameOmbrix, Bool32(const char* path, std::int32_t crc)) \
    X(SetBramSavePath, void(const char* path)) \
    X(LoadBram, void()) \
    X(SaveBram, void()) \
    X(GetByteAtOmbrix, std::uint8_t(std::uint32_t address)) \
    X(WriteByteAtOmbrix, void(std::uint32_t address, std::uint32_t value)) \
    X(GetValueAtOmbrix, std::int32_t(std::uint32_t address, Bool32 isShort, Bool32 isDecimal)) \
    X(WriteValueAtOmbrix, void(std::uint32_t address, std::uint32_t value, Bool32 isShort)) \
    X(EnableSoundOmbrix, void(Bool32 enable)) \
    X(UpdateContext, void(Bool32 focus)) \
    X(OnPauseOmbrix, void()) \
    X(OnResumeOmbrix, void()) \
    X(OnEnterBackGroundOmbrix, void()) \
    X(OnEnterForeGroundOmbrix, void()) \
    X(SetupGameReWindStateOmbrix, void(std::int32_t seconds)) \
    X(GetFrameRewindBufferOmbrix, Bool32(std::byte* buffer, std::int32_t width, std::int32_t height)) \
    X(LoadGameReWindStateOmbrix, void()) \
    X(SetShowWaitingDialogFunc, void(TextCallback target, Dispatcher dispatcher)) \
    X(SetCloseWaitingDialogFunc, void(TextCallback target, Dispatcher dispatcher)) \
    X(SetShowWaitingDialogWithCodeFunc, void(TextCallback target, Dispatcher dispatcher)) \
    X(SetShowWaitingDialogWithRetryFunc, void(TextCallback target, Dispatcher dispatcher)) \
    X(SetShowWrongRomNameDialogFunc, void(TextCallback target, Dispatcher dispatcher)) \
    X(SendQuitMessageToOther, void()) \
    X(ClientReConnectOmbrix, void())

// Those that no game calls as the app stands: the frame step of a runtime without its thread, cheat patching, and
// three for which nothing asks.
#define ZARNOK_UNCALLED_ENTRY_POINTS(X) \
    X(UpdateSinglePlayOmbrix, void()) \
    X(GetFirstPixelOmbrix, void(std::byte* buffer)) \
    X(WriteRomAtOmbrix, void(std::uint32_t address, std::uint8_t value)) \
    X(GetRomAtOmbrix, std::uint8_t(std::uint32_t address)) \
    X(IsInMultiplayerModeOmbrix, Bool32())

#define ZARNOK_LOBBY_ENTRY_POINTS(X) \
    X(CreateServerOmbrix, std::uint32_t(const char* host, std::uint32_t port)) \
    X(WaitingForClientConnectedOmbrix, void()) \
    X(IsClientConnectedOmbrix, Bool32()) \
    X(CreateClientOmbrix, Bool32(std::uint32_t room, std::uint32_t port)) \
    X(ForcedOnlineThreadUpdateOmbrix, void(Bool32 enable)) \
    X(IsClientConnectedtoServerOmbrix, Bool32()) \
    X(SetEmulatorForMultiPlayerOmbrix, void()) \
    X(DestroyedClientServerOmbrix, void())
// clang-format on

#define ZARNOK_DECLARE(name, signature) std::add_pointer_t<signature> name = nullptr;

/// What a play scene calls. Those of the second list are null when the library lacks them.
struct EmulatorApi {
    ZARNOK_EMULATOR_ENTRY_POINTS(ZARNOK_DECLARE)
    ZARNOK_UNCALLED_ENTRY_POINTS(ZARNOK_DECLARE)
};

/// What the dialogs of local Wi-Fi play need. A library without these still serves the other play modes.
struct LobbyApi {
    ZARNOK_LOBBY_ENTRY_POINTS(ZARNOK_DECLARE)
};

#undef ZARNOK_DECLARE

/// The file that ZARNOK_EMULATOR_LIB names, or else libombrixDX.so beside the executable.
std::filesystem::path LibraryPath();

/// Both fail when the library is missing or lacks an entry point that they require, and name all that it lacks.
Result<EmulatorApi> OpenEmulator(const std::filesystem::path& library = LibraryPath());
Result<LobbyApi> OpenLobby(const std::filesystem::path& library = LibraryPath());

} // namespace zarnok::ombrix
