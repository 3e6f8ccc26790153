#pragma once

#include "standins/console/Rewind.h"
#include "standins/console/drawing/Canvas.h"
#include "standins/console/link/LinkPlay.h"
#include "standins/console/rom/Rom.h"
#include "standins/console/sound/Speaker.h"

#include <chrono>
#include <memory>
#include <mutex>
#include <thread>

namespace zarnok::console {

/// The whole device behind the entry points. Every operation is safe from any thread, and none holds a lock while it
/// sleeps or calls the app.
class Console {
public:
    struct Callback {
        void (*target)(const char* text) = nullptr;
        void (*dispatcher)(void (*target)(const char*), const char* text) = nullptr;
    };

    /// The link is made in the lobby, before `PowerOn`, and ends with `PowerOff`.
    void PowerOn();
    void PowerOff();
    bool Insert(std::string_view romImage);

    /// Runs the next frame when it is due. While there is none to run it sleeps a little.
    void RunPaced();
    /// Runs a frame at once, unless the game is paused or waits for the other device.
    void RunUnpaced();
    /// Runs exactly one frame, paused or not: the caller keeps two consoles in step and counts on it.
    void RunLockstep(std::chrono::microseconds budget);

    /// Rows go from the top down; what does not fit is left out.
    void CopyPicture(std::byte* pixels, int width, int height);

    void HoldLocalKeys(std::uint16_t player1, std::uint16_t player2);
    void HoldLockstepKeys(int player, std::uint16_t keys);
    void SetSixButtons(bool enabled);

    void SetPaused(bool paused);
    void SetAway(bool away);
    void SetSoundEnabled(bool enabled);
    void SetSoundFocus(bool focus);

    std::string State();
    void SetState(std::string_view state);
    bool Save(const std::string& path);
    /// A `romIdentity` of 0 accepts a save of any ROM.
    bool Load(const std::string& path, std::uint32_t romIdentity);
    void SetBackupPath(const std::string& path);
    void LoadBackup();
    void SaveBackup();

    std::uint32_t ReadMemory(std::uint32_t address, int size);
    void WriteMemory(std::uint32_t address, std::uint32_t value, int size);
    std::uint8_t ReadRom(std::uint32_t address);
    void WriteRom(std::uint32_t address, std::uint8_t value);

    void SetRewindSeconds(int seconds);
    /// Makes the picture that of an earlier moment; false once the history is used up.
    bool StepRewind();
    void FinishRewind();

    void SetCallback(Notice notice, Callback callback);
    /// False when the room cannot be opened.
    bool OpenLink(bool isHost, std::uint32_t room, std::uint32_t port);
    void CloseLink();
    void PollLink();
    /// Polls the link on a thread of its own, for the time when the app calls nothing.
    void SetLinkPolling(bool enabled);
    bool IsLinkConnected(bool asHost);
    void BeginLinkPlay();
    bool IsInLinkPlay();
    void ReconnectLink();
    void QuitLink();

private:
    using Clock = std::chrono::steady_clock;

    /// What `PowerOff` forgets.
    struct Session {
        std::optional<Rom> rom;
        std::uint32_t romIdentity = 0;
        Machine machine;
        Rewind rewind;
        std::unique_ptr<Speaker> speaker;
        std::array<Callback, kNoticeCount> callbacks;
        std::string backupPath;
        int bestPoints = 0; // not part of the machine, which must be the same on two devices
        Clock::time_point nextFrameAt;
        bool paused = false, away = false, soundEnabled = true, soundFocus = true, sixButtons = false;
    };

    /// Whether a frame ran.
    bool TryFrame();

    // These expect `_mutex` to be held.
    void RunFrame();
    void Show(const Machine& machine, bool rewinding = false);
    void Restore(const Machine& machine);
    void UpdateSpeaker();
    bool IsGuest() const { return _inLinkPlay && !_link->IsHost(); }

    std::mutex _mutex;
    Session _session;
    std::optional<LinkPlay> _link;
    bool _inLinkPlay = false;
    std::unique_ptr<Canvas> _nextPicture = std::make_unique<Canvas>();

    std::mutex _pictureMutex; // of its own, so that copying a picture never waits for a frame
    std::unique_ptr<Canvas> _picture = std::make_unique<Canvas>();

    std::mutex _pollerMutex;
    std::jthread _poller;
};

} // namespace zarnok::console
