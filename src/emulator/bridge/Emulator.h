#pragma once

#include "platform/graphics/Texture.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

namespace zarnok {

class GameInputController;

/// A console that can run the game. `Init` and `Destroyed` bracket every other call. The frame steps and what online
/// play adds to them (one player's keys, the machine state) run on the emulation thread, all else on the main thread.
class Emulator {
public:
    using Keys = std::span<const std::uint8_t, 13>;
    using State = std::vector<std::uint8_t>;

    virtual ~Emulator() = default;

    /// Shows the frame copied last. Null before `Init`.
    const std::shared_ptr<Texture>& GetCurrentTexture() const { return curTexture; }

    virtual void Init() = 0;
    /// False when the ROM is refused.
    virtual bool StartGame(std::span<const std::byte> rom) = 0;
    /// Runs the next frame when it is due, and idles while paused, so it can be called back to back.
    virtual void Update() = 0;
    /// Runs exactly one frame and spends `delta` microseconds on it.
    virtual void UpdateInMicro(int /*delta*/) {}
    /// Runs one frame at once.
    virtual void UpdateSinglePlayer() {}
    /// Copies the present frame into the texture.
    virtual void Render() = 0;
    virtual void Destroyed() = 0;

    virtual void OnPause() = 0;
    virtual void OnResume() = 0;
    virtual void OnEnterBackGround() = 0;
    virtual void OnEnterForeGround() = 0;
    virtual void UpdateSoundContext(bool focus) = 0;
    virtual void EnableSound(bool enable) = 0;

    virtual bool SaveGame(const std::filesystem::path& filePath) = 0;
    virtual bool LoadGame(const std::filesystem::path& filePath, int crc) = 0;
    /// Nothing when it cannot be packed.
    virtual std::optional<State> GetGameState(bool compress = false) = 0;
    /// False, and nothing is loaded, when it is not one whole state or the unpacker reports an error.
    virtual bool SetGameState(std::span<const std::uint8_t> state, bool decompress = false) = 0;

    virtual void UpdateInput(const GameInputController& inputController) = 0;
    virtual void UpdateInputP1(Keys /*key*/) {}
    virtual void UpdateInputP2(Keys /*key*/) {}

    virtual void WriteRomAt(std::uint32_t /*address*/, std::uint8_t /*value*/) {}
    virtual std::uint8_t GetRomAt(std::uint32_t /*address*/) { return 0; }
    /// `isShort` reads a 16-bit word.
    virtual int GetValueAt(std::uint32_t address, bool isShort = true, bool isDecimal = true) = 0;
    virtual void WriteValueAt(std::uint32_t /*address*/, std::uint32_t /*value*/, bool /*isShort*/ = true) {}
    virtual int GetByteAt(std::uint32_t address) = 0;
    virtual void WriteByteAt(std::uint32_t /*address*/, std::uint32_t /*value*/) {}

    /// The pixels of the texture themselves, which the next `Render` overwrites.
    virtual std::span<const std::byte> GetFrameBuffer() const = 0;
    /// Lets the console open and close the waiting dialog of a two-player game.
    virtual void RegisterDelegate() {}

protected:
    std::shared_ptr<Texture> curTexture;
};

// What an emulator may offer besides. Callers ask with `dynamic_cast` and skip what is not there.

class IReWindFeature {
public:
    virtual void SetupGameReWind(int second) = 0;
    /// Copies the next earlier frame into the texture; false when none is left.
    virtual bool RenderFrameRewindBuffer() = 0;
    /// Lets the game go on from the frame shown last.
    virtual void LoadGameReWindState() = 0;

protected:
    ~IReWindFeature() = default;
};

class ISixButtonControll {
public:
    virtual void EnableSixButtonControll(bool enable) = 0;

protected:
    ~ISixButtonControll() = default;
};

class ILocalMultiplayerFeature {
public:
    virtual bool IsInMultiplayerMode() = 0;
    virtual void SendQuitMessage() = 0;
    virtual void ClientReconnect() = 0;

protected:
    ~ILocalMultiplayerFeature() = default;
};

} // namespace zarnok
