#pragma once

#include "emulator/bridge/Emulator.h"
#include "platform/scene/Component.h"
#include "saves/SaveStateCompleted.h"

#include <atomic>
#include <map>
#include <thread>

namespace zarnok {

namespace ui {
class RawImage;
class Text;
} // namespace ui

/// The play runtime: owns the emulator and its thread for the life of the "Game" scene, and copies its picture.
/// For the main thread, apart from the two atomic fields. When the game cannot start, `Failure` says why,
/// and every operation is harmless.
class CorvaneManager final : public Component {
public:
    enum class ConsoleState { Idle, Initing, Playing, Pausing, Shutdowning };
    /// The library is missing or lacks what the game calls, the ROM is missing, or the library refuses one.
    enum class StartFailure { None, Library, Rom, RomRefused, Save };

    /// The body of the emulation thread.
    class CorvaneUpdater {
    public:
        virtual ~CorvaneUpdater() = default;

        std::atomic<bool> threadShouldStop = false;
        /// What the frame-rate indicator shows. Set it before the thread starts.
        std::string fpsMessage;

        /// Returns once `threadShouldStop` is set, and leaves the state `Shutdowning`.
        virtual void Update() = 0;
    };

    static constexpr int TARGET_FPS_HIGH = 60;

    Ref<ui::RawImage> mainTexture;
    Ref<ui::Text> txtFPS;
    /// Without the thread, the main thread runs one emulated frame in each of its own. Read at creation.
    bool useCorvaneThread = true;
    /// ROM bytes by address, for `RevertQuickCheat`.
    std::map<std::uint32_t, std::uint8_t> revertList;

    std::atomic<ConsoleState> State = ConsoleState::Idle;
    std::atomic<bool> isPlayingRewindVideo = false;

    /// Null when the library is missing.
    Emulator* emulator() const { return _emulator.get(); }
    StartFailure Failure() const { return _failure; }
    static bool IsInMultiplayerMode();
    bool IsPauseGame() const { return State == ConsoleState::Pausing; }
    /// Playing or pausing.
    bool HasGame() const;

    void PauseGame();
    /// Applies the sound setting also when the game was not paused.
    void ResumeGame();
    /// From the next frame on shows the rewind history; then the game resumes where that ends.
    void PlayReWindVideo() { isPlayingRewindVideo = true; }

    /// Calls back before it returns.
    void SaveGame(const std::filesystem::path& filePath, const SaveStateCompleted& callback);
    bool LoadGame(const std::filesystem::path& filePath);
    /// The live frame: 320 x 240 pixels of red, green and blue, the top row first.
    std::span<const std::byte> GetRawImgData() const;

    /// 0 when it cannot be read.
    int GetLocalOmbrelHighScore() const;
    int GetValueAtAddress(std::uint32_t address, bool isShort, bool isDecimal) const;
    void SetValueAtAddress(std::uint32_t address, std::uint32_t value, bool isShort);
    int GetByteAtAddress(std::uint32_t address) const;
    void SetByteAtAddress(std::uint32_t address, std::uint32_t value);
    /// Patches two bytes of the ROM. Both texts are hexadecimal; nothing happens when one cannot be read.
    void ApplyQuickCheat(std::string_view addressString, std::string_view valueString);
    /// After 30 s, puts back the two bytes that `revertList` holds for the address.
    Routine RevertQuickCheat(std::uint32_t address);

    void CBInputHasChange();
    void SetButtonLayout(int buttonLayout);
    static void SetInputControllerStatus(bool status);

    void SendQuitMessage();
    void ClientReconnect();

    void OnEnterBackGround();
    void OnEnterForeGround();
    void AudioSessionInterruptionBegan() { UpdateSoundContext(false); }
    void AudioSessionInterruptionEnd() { UpdateSoundContext(true); }

    static void SetFPS(int fps);
    static int GetCappedFPS() { return TARGET_FPS_HIGH; }

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool focused) override;

    template <class Feature>
    Feature* Offers() const
    {
        return dynamic_cast<Feature*>(_emulator.get());
    }

    void StartThread();
    void StopThread();
    StartFailure Boot(const std::filesystem::path& pendingSave);
    /// In one step, since the emulation thread may write the state too.
    bool ChangeState(ConsoleState from, ConsoleState to);
    void ShowRewindFrame();
    void UpdateSoundContext(bool focus);

    std::unique_ptr<Emulator> _emulator;
    std::unique_ptr<CorvaneUpdater> _updater;
    std::thread corvaneThread;
    StartFailure _failure = StartFailure::None;
};

} // namespace zarnok
