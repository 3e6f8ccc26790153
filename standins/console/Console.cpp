/*
 * Runs the machine frame by frame while other threads feed it keys, swap its state or copy its
 * picture. One mutex guards the session and the link, another the finished picture, a third the
 * polling thread. The session's is taken before the picture's, and must not be held while the
 * poller is stopped. A frame goes from the pads through `Step` to `Show`, which draws on a spare
 * canvas and swaps it in. No frame runs until `Insert` has loaded a ROM.
 */
#include "standins/console/Console.h"

#include "standins/console/StateFiles.h"
#include "standins/console/drawing/Picture.h"
#include "standins/console/game/Game.h"

#include <algorithm>
#include <cstring>

namespace zarnok::console {
namespace {

using namespace std::chrono_literals;

// About a sixtieth of a second: sixty of these make 1,000,020 microseconds.
constexpr auto kFrameTime = 16667us;
// 66,668 microseconds. `RunPaced` makes up a lag of up to this much and drops a longer one.
constexpr auto kLongestCatchUp = 4 * kFrameTime;
constexpr auto kIdleTime = 8ms;
constexpr auto kLinkPollTime = 2ms;
constexpr std::uint16_t kSixButtonKeys = KeyX | KeyY | KeyZ | KeyMode;

} // namespace

// The fresh session has no callbacks, backup path or rewind room, so these have to be set after
// this call. The link is not part of it and lives on.
void Console::PowerOn()
{
    const std::lock_guard lock(_mutex);
    _session = {};
    _session.speaker = std::make_unique<Speaker>();
    UpdateSpeaker();
    // Blanks the picture, which would otherwise show the last game until the next `Show`.
    const std::lock_guard pictureLock(_pictureMutex);
    *_picture = {};
}

void Console::PowerOff()
{
    // Comes before the lock because it takes `_mutex` itself, and that mutex is not recursive.
    CloseLink();
    const std::lock_guard lock(_mutex);
    _session = {};
}

bool Console::Insert(std::string_view romImage)
{
    const std::lock_guard lock(_mutex);
    // The result replaces the old ROM before it is checked, so a failed load leaves the console
    // without one and no frame runs.
    _session.rom = Rom::Load(romImage);
    if (!_session.rom)
        return false;
    _session.romIdentity = _session.rom->Identity();
    _session.machine = Boot();
    // The snapshots belong to the game before; playing them back would put its machine under this
    // ROM.
    _session.rewind.Forget();
    Show(_session.machine);
    return true;
}

void Console::RunPaced()
{
    std::unique_lock lock(_mutex);
    const bool isGuest = IsGuest(); // whose pace is the host's
    const auto now = Clock::now();
    // A frame due 50,000 microseconds ago keeps its time, so the sleep ends at once and the next
    // is due 33,333 before now: the lag shrinks with each frame. At 70,000 the limit is passed and
    // the schedule starts again from now, as it does for the first frame of a session.
    const auto due = now - _session.nextFrameAt > kLongestCatchUp ? now : _session.nextFrameAt;
    lock.unlock();

    if (!isGuest)
        std::this_thread::sleep_until(due);
    // The schedule is not moved here, so after a long pause the lag is over the limit and no burst
    // of frames follows.
    if (!TryFrame())
        return std::this_thread::sleep_for(isGuest ? kLinkPollTime : kIdleTime);
    lock.lock();
    // Counted from `due` and not from the present time, so that late wake-ups do not add up.
    _session.nextFrameAt = due + kFrameTime;
}

void Console::RunUnpaced()
{
    TryFrame();
}

void Console::RunLockstep(std::chrono::microseconds budget)
{
    const auto end = Clock::now() + budget;
    // The lock lasts until the end of the `if` statement and is gone before the sleep. The budget
    // covers the frame too: of 16,000 microseconds, a frame of 3,000 leaves 13,000 to sleep.
    if (const std::lock_guard lock(_mutex); _session.rom)
        RunFrame();
    std::this_thread::sleep_until(end);
}

bool Console::TryFrame()
{
    std::unique_lock lock(_mutex);
    if (!_session.rom)
        return false;
    // Pausing, being away and rewinding stop the game only here. In link play the link is told of
    // the first two and decides through `NextFrame` whether there is a frame to run.
    if (!_inLinkPlay) {
        const bool runs = !_session.paused && !_session.away && !_session.rewind.IsPlayingBack();
        if (runs)
            RunFrame();
        return runs;
    }

    _link->Update(_session.machine, _session.romIdentity);
    const auto pads = _link->NextFrame();
    if (pads) {
        // Both pads come from the link, the local player's too, so that the two devices step with
        // the same input.
        for (int player = 0; player < kPlayers; ++player)
            _session.machine.SetPad(player, (*pads)[player]);
        RunFrame();
    }
    const auto notice = _link->TakeNotice();
    // The callback and its text are copied under the lock but used after it: the app may call back
    // into the console, which would deadlock on `_mutex`. A notice is passed on even when no frame
    // ran.
    const Callback callback = notice ? _session.callbacks[static_cast<int>(*notice)] : Callback{};
    const std::string text = notice == Notice::WaitingForGuest ? std::to_string(_link->Room()) : "";
    lock.unlock();
    if (callback.dispatcher)
        callback.dispatcher(callback.target, text.c_str());
    return pads.has_value();
}

void Console::RunFrame()
{
    Machine& machine = _session.machine;
    // Recorded before the step, so a snapshot is the state from which a frame started.
    _session.rewind.Record(machine);
    const Sounds sounds = Step(machine, *_session.rom);
    _session.bestPoints = std::max({_session.bestPoints, machine.Points(0), machine.Points(1)});
    if (_session.speaker)
        _session.speaker->Play(sounds,
                               machine.CurrentPhase() == Phase::Title || machine.CurrentPhase() == Phase::Action);
    Show(machine);
}

void Console::Show(const Machine& machine, bool rewinding)
{
    if (!_session.rom)
        return;
    DrawPicture(*_nextPicture, machine, *_session.rom, _session.bestPoints);
    if (rewinding)
        DrawRewindMarks(*_nextPicture, machine.Frame());
    // Only the swap is locked. The drawing above needs no picture lock, as `_nextPicture` is
    // touched only under `_mutex`.
    const std::lock_guard lock(_pictureMutex);
    _picture.swap(_nextPicture);
}

void Console::CopyPicture(std::byte* pixels, int width, int height)
{
    const std::lock_guard lock(_pictureMutex);
    // Rows lie `width` colours apart in the target, so a buffer wider than the canvas keeps its
    // right part untouched. A width of zero or less copies nothing; a negative one would turn into
    // a huge size in `memcpy`.
    for (int row = 0; width > 0 && row < std::min(height, Canvas::kHeight); ++row)
        std::memcpy(pixels + sizeof(Colour) * row * width, _picture->Row(row),
                    sizeof(Colour) * std::min(width, Canvas::kWidth));
}

void Console::HoldLocalKeys(std::uint16_t player1, std::uint16_t player2)
{
    const std::lock_guard lock(_mutex);
    const std::uint16_t fitted = _session.sixButtons ? UINT16_MAX : ~kSixButtonKeys;
    // The second player's keys are ignored here, and the machine is left alone: its pads are set
    // in `TryFrame`, from what the link gives.
    if (_inLinkPlay)
        return _link->HoldKeys(player1 & fitted);
    _session.machine.Hold(0, player1 & fitted);
    _session.machine.Hold(1, player2 & fitted);
}

void Console::HoldLockstepKeys(int player, std::uint16_t keys)
{
    const std::lock_guard lock(_mutex);
    _session.machine.Hold(player, keys);
    // Player 0 leaves the mark as it is and player 1 sets it; nothing here clears it again. Unlike
    // the local keys, these are not cut down to the three-button set.
    _session.machine.secondPad |= player;
}

void Console::SetSixButtons(bool enabled)
{
    const std::lock_guard lock(_mutex);
    _session.sixButtons = enabled;
}

// Sound needs all four conditions at once, so each setter of one of them calls this after its
// change.
void Console::UpdateSpeaker()
{
    if (_session.speaker)
        _session.speaker->SetOn(_session.soundEnabled && _session.soundFocus && !_session.paused && !_session.away);
}

void Console::SetPaused(bool paused)
{
    const std::lock_guard lock(_mutex);
    _session.paused = paused;
    UpdateSpeaker();
    if (_link)
        _link->SetPaused(paused);
}

void Console::SetAway(bool away)
{
    const std::lock_guard lock(_mutex);
    _session.away = away;
    UpdateSpeaker();
    if (_link)
        _link->SetAway(away);
}

void Console::SetSoundEnabled(bool enabled)
{
    const std::lock_guard lock(_mutex);
    _session.soundEnabled = enabled;
    UpdateSpeaker();
}

void Console::SetSoundFocus(bool focus)
{
    const std::lock_guard lock(_mutex);
    _session.soundFocus = focus;
    UpdateSpeaker();
}

std::string Console::State()
{
    const std::lock_guard lock(_mutex);
    return EncodeState(_session.machine);
}

void Console::SetState(std::string_view state)
{
    // Decoded before locking, so that the check does not hold up a frame. A state that fails it
    // changes nothing.
    const auto machine = DecodeState(state);
    if (!machine)
        return;
    const std::lock_guard lock(_mutex);
    _session.machine = *machine;
    _session.rewind.Forget();
    Show(*machine);
}

/// The keys that were held back then would stick until the player next touches one, so the present ones stay.
void Console::Restore(const Machine& machine)
{
    const auto pads = _session.machine.pads;
    _session.machine = machine;
    for (int player = 0; player < kPlayers; ++player)
        _session.machine.SetPad(player, {pads[player].held});
    Show(machine);
}

bool Console::Save(const std::string& path)
{
    const std::lock_guard lock(_mutex);
    return _session.rom && WriteSaveFile(path, {_session.romIdentity, _session.machine});
}

bool Console::Load(const std::string& path, std::uint32_t romIdentity)
{
    // Read before locking, so that a slow disk does not stall the game.
    const auto game = ReadSaveFile(path);
    const std::lock_guard lock(_mutex);
    if (!_session.rom || !game || (romIdentity != 0 && romIdentity != game->romIdentity))
        return false;
    _session.rewind.Forget();
    Restore(game->machine);
    return true;
}

void Console::SetBackupPath(const std::string& path)
{
    const std::lock_guard lock(_mutex);
    _session.backupPath = path;
}

void Console::LoadBackup()
{
    const std::lock_guard lock(_mutex);
    // A missing or damaged backup counts as 0 points. The picture is drawn again because it is
    // made with the best points.
    _session.bestPoints = ReadBackupRam(_session.backupPath).value_or(0);
    Show(_session.machine);
}

void Console::SaveBackup()
{
    const std::lock_guard lock(_mutex);
    // Writes only when the file differs. A missing file gives no value, which is unlike any
    // number, so even 0 points get written then.
    if (_session.rom && ReadBackupRam(_session.backupPath) != _session.bestPoints)
        WriteBackupRam(_session.backupPath, _session.bestPoints);
}

std::uint32_t Console::ReadMemory(std::uint32_t address, int size)
{
    const std::lock_guard lock(_mutex);
    return _session.machine.memory.Read(address, size);
}

void Console::WriteMemory(std::uint32_t address, std::uint32_t value, int size)
{
    const std::lock_guard lock(_mutex);
    _session.machine.memory.Write(address, value, size);
}

std::uint8_t Console::ReadRom(std::uint32_t address)
{
    const std::lock_guard lock(_mutex);
    return _session.rom ? _session.rom->Read(address) : 0;
}

void Console::WriteRom(std::uint32_t address, std::uint8_t value)
{
    const std::lock_guard lock(_mutex);
    if (_session.rom)
        _session.rom->Patch(address, value);
}

void Console::SetRewindSeconds(int seconds)
{
    const std::lock_guard lock(_mutex);
    _session.rewind.Reserve(seconds);
}

bool Console::StepRewind()
{
    const std::lock_guard lock(_mutex);
    // The machine itself stays as it was until `FinishRewind`. From the first step back,
    // `TryFrame` runs no frames outside link play.
    const Machine* earlier = _session.rewind.StepBack();
    if (earlier)
        Show(*earlier, true);
    return earlier != nullptr;
}

void Console::FinishRewind()
{
    const std::lock_guard lock(_mutex);
    // `reached` points into the ring, whose slots `Finish` leaves untouched, so it can still be
    // copied.
    if (const Machine* reached = _session.rewind.Finish())
        Restore(*reached);
}

void Console::SetCallback(Notice notice, Callback callback)
{
    const std::lock_guard lock(_mutex);
    _session.callbacks[static_cast<int>(notice)] = callback;
}

bool Console::OpenLink(bool isHost, std::uint32_t room, std::uint32_t port)
{
    CloseLink();
    const std::lock_guard lock(_mutex);
    // The port arrives with 32 bits, so 65,536 is refused here and not cut to 0. A link that fails
    // to connect is dropped at once.
    if (port == 0 || port > UINT16_MAX || !_link.emplace(isHost, room, port).Connect())
        _link.reset();
    return _link.has_value();
}

void Console::CloseLink()
{
    // Has to come before the lock: it waits for the polling thread to end, and that thread may
    // itself be waiting for `_mutex` in `PollLink`.
    SetLinkPolling(false);
    const std::lock_guard lock(_mutex);
    _link.reset();
    // Cleared together with the link, since `TryFrame`, `HoldLocalKeys` and `IsGuest` use the link
    // unchecked while this is true.
    _inLinkPlay = false;
}

void Console::PollLink()
{
    const std::lock_guard lock(_mutex);
    if (_link)
        _link->Poll();
}

void Console::SetLinkPolling(bool enabled)
{
    const std::lock_guard lock(_pollerMutex);
    // Assigning an empty thread asks the old one to stop and joins it, so no two pollers run at
    // once.
    _poller = {};
    if (!enabled)
        return;
    _poller = std::jthread([this](const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            PollLink();
            std::this_thread::sleep_for(kLinkPollTime);
        }
    });
}

bool Console::IsLinkConnected(bool asHost)
{
    // Polls first, so that the answer takes in what has arrived by now.
    PollLink();
    const std::lock_guard lock(_mutex);
    return _link && _link->IsHost() == asHost && _link->IsConnected();
}

void Console::BeginLinkPlay()
{
    const std::lock_guard lock(_mutex);
    _inLinkPlay = _link.has_value();
}

bool Console::IsInLinkPlay()
{
    const std::lock_guard lock(_mutex);
    return _inLinkPlay;
}

void Console::ReconnectLink()
{
    const std::lock_guard lock(_mutex);
    if (IsGuest() && !_link->IsConnected())
        _link->Connect();
}

void Console::QuitLink()
{
    const std::lock_guard lock(_mutex);
    if (_link)
        _link->Quit();
}

} // namespace zarnok::console
