/*
 * Adapts a table of native library calls to the Emulator interface and to three feature
 * interfaces. Many overrides are a single call into that table, with their arguments passed on
 * unchanged, and the rest are only declared here. The table stays the same for the object's whole
 * life, so all calls reach the same library. The picture travels separately, through a byte buffer
 * that callers see as a read-only view.
 */
#pragma once

#include "emulator/bridge/Emulator.h"
#include "platform/emulator/EmulatorLibrary.h"

namespace zarnok {

/// The console in the native emulator library.
class KolmarOmbrel final : public Emulator,
                           public ISixButtonControll,
                           public IReWindFeature,
                           public ILocalMultiplayerFeature {
public:
    // Multiplied by the two sizes below, this gives 320 * 240 * 3 = 230400 for a whole frame.
    static constexpr int TEXTURE_PIXEL_SIZE = 3;
    static constexpr int EMULATOR_WIDTH = 320;
    static constexpr int EMULATOR_HEIGHT = 240;
    static constexpr int OMBRIX_STATE_SIZE = 140620;

    /// The entry points that no game calls may be missing: their operations then do nothing, or answer 0.
    explicit KolmarOmbrel(const ombrix::EmulatorApi& library) : _library(library) {}

    void EmulatorSetBramSavePath(const std::filesystem::path& filePath);

    void Init() override;
    bool StartGame(std::span<const std::byte> rom) override;
    void Update() override { _library.UpdateOmbrix(); }
    void UpdateInMicro(int delta) override { _library.UpdateInMicroOmbrix(delta); }
    void UpdateSinglePlayer() override;
    void Render() override;
    // This class declares no destructor of its own, so the native shutdown depends on the owner
    // calling this method.
    void Destroyed() override { _library.ShutDownOmbrix(); }

    void OnPause() override;
    void OnResume() override { _library.OnResumeOmbrix(); }
    void OnEnterBackGround() override { _library.OnEnterBackGroundOmbrix(); }
    void OnEnterForeGround() override { _library.OnEnterForeGroundOmbrix(); }
    void UpdateSoundContext(bool focus) override { _library.UpdateContext(focus); }
    void EnableSound(bool enable) override { _library.EnableSoundOmbrix(enable); }

    bool SaveGame(const std::filesystem::path& filePath) override;
    bool LoadGame(const std::filesystem::path& filePath, int crc) override;
    // An empty optional lets a caller tell a missing state from a state without bytes.
    std::optional<State> GetGameState(bool compress = false) override;
    bool SetGameState(std::span<const std::uint8_t> state, bool decompress = false) override;

    void UpdateInput(const GameInputController& inputController) override;
    // Only the pointer goes to the library, not the number of keys, so both sides must already
    // agree on the length.
    void UpdateInputP1(Keys key) override { _library.UpdateInputP1Ombrix(key.data()); }
    void UpdateInputP2(Keys key) override { _library.UpdateInputP2Ombrix(key.data()); }

    void WriteRomAt(std::uint32_t address, std::uint8_t value) override;
    std::uint8_t GetRomAt(std::uint32_t address) override;
    int GetValueAt(std::uint32_t address, bool isShort = true, bool isDecimal = true) override;
    void WriteValueAt(std::uint32_t address, std::uint32_t value, bool isShort = true) override;
    int GetByteAt(std::uint32_t address) override { return _library.GetByteAtOmbrix(address); }
    void WriteByteAt(std::uint32_t address, std::uint32_t value) override;

    // The span is a view and not a copy. It stops being valid when the buffer is reallocated or
    // the console is destroyed.
    std::span<const std::byte> GetFrameBuffer() const override { return _BUFFER; }
    void RegisterDelegate() override;

    void EnableSixButtonControll(bool enable) override { _library.EnableSixButtonControllOmbrix(enable); }

    void SetupGameReWind(int second) override { _library.SetupGameReWindStateOmbrix(second); }
    bool RenderFrameRewindBuffer() override;
    void LoadGameReWindState() override { _library.LoadGameReWindStateOmbrix(); }

    bool IsInMultiplayerMode() override;
    void SendQuitMessage() override { _library.SendQuitMessageToOther(); }
    void ClientReconnect() override { _library.ClientReConnectOmbrix(); }

private:
    // A copy made on construction, so the caller's table need not outlive it. Being const, it also
    // rules out assigning one console to another.
    const ombrix::EmulatorApi _library;
    std::filesystem::path _bramPath;
    std::vector<std::byte> _BUFFER;
};

} // namespace zarnok
