/*
 * Runs the emulation thread's loop: each pass uploads a requested state, takes in the relay's
 * messages, applies a restart and then runs at most one released frame. `_emulatorCycles` ties
 * these steps together as the index of the next frame. A failure to follow goes to
 * `DropOutOfStep`, and the main thread closes the connection.
 */
#include "multiplayer/CorvaneUpdateMultiPlayer.h"

#include "multiplayer/MultiplayerManager.h"
#include "platform/Log.h"

namespace zarnok {
namespace {

// The library reads 13 bytes whatever it is given, so a buffer of another length never reaches it.
std::optional<Emulator::Keys> ToKeys(const proto::Bytes& input)
{
    if (!input || input->size() != Emulator::Keys::extent)
        return std::nullopt;
    return Emulator::Keys(*input);
}

} // namespace

void CorvaneUpdateMultiPlayer::Update()
{
    // `_last` is renewed on every pass, also after `continue`, so time spent on uploads and
    // messages counts against the frame's budget.
    for (_last = Time::now(); !threadShouldStop; _last = Time::now()) {
        if (_multiplayerManager.needBackupState.exchange(false))
            _multiplayerManager.sendUploadState(_emulator.GetGameState(true), _emulatorCycles);

        if (_corvaneManager.State == CorvaneManager::ConsoleState::Playing) {
            if (const Status status = FollowRelay(); !status) {
                Warn("out of step with the relay: {}", status.error().message);
                _multiplayerManager.DropOutOfStep();
            } else if (RunReleasedFrame()) {
                continue;
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(DELTA_MICRO / 1000));
    }
    _corvaneManager.State = CorvaneManager::ConsoleState::Shutdowning;
}

// A restart takes effect before another frame runs: at the old counter, that frame could use up the new keys.
Status CorvaneUpdateMultiPlayer::FollowRelay()
{
    if (Status status = _multiplayerManager.CorvaneUpdate(); !status)
        return status;

    const auto restart = _multiplayerManager.frames.TakeRestart();
    if (!restart)
        return Ok;
    if (restart->resetFrame == 0)
        return _emulatorCycles == 0 ? Status(Ok) : Error{"a start at frame 0 in the middle of the game"};
    // An empty state leaves the machine as it is and moves just the counter.
    if (!restart->resetState.empty() && !_emulator.SetGameState(restart->resetState, true))
        return Error{"the machine state does not unpack"};
    // The state already includes its frame: after a reset to 100, frame 101 runs next.
    _emulatorCycles = restart->resetFrame + 1;
    return Ok;
}

bool CorvaneUpdateMultiPlayer::RunReleasedFrame()
{
    const auto frame = _multiplayerManager.frames.getAvailableFrame(_emulatorCycles);
    if (!frame)
        return false;
    if (const auto keys = ToKeys(frame->input1))
        _emulator.UpdateInputP1(*keys);
    if (const auto keys = ToKeys(frame->input2))
        _emulator.UpdateInputP2(*keys);

    const int budget = calculateSleepTimeMicro(_multiplayerManager.frames.countBuffer(_emulatorCycles));
    const auto elapsed = std::chrono::duration_cast<std::chrono::microseconds>(Time::now() - _last).count();
    _emulator.UpdateInMicro(static_cast<int>(std::max<int64_t>(0, budget - elapsed)));
    ++_emulatorCycles;
    return true;
}

int CorvaneUpdateMultiPlayer::calculateSleepTimeMicro(int lag)
{
    // Between the two thresholds the old value holds: after a lag of 6, a lag of 3 still counts as
    // 6.
    if (lag <= BUFFER_TO_END_SPEEDUP)
        _speedupAtBuffer = 0;
    else if (lag >= BUFFER_TO_START_SPEEDUP)
        _speedupAtBuffer = std::max(_speedupAtBuffer, lag);

    // A lag of 6 cuts 16667 * 6 / 180 = 555, leaving 16112; from 162 on the cap applies, leaving
    // 1667. The 64-bit product cannot overflow.
    const int64_t cut = int64_t{DELTA_MICRO} * _speedupAtBuffer / SPEEDUP_FRAME;
    return DELTA_MICRO - static_cast<int>(std::min<int64_t>(cut, kMaxSpeedup));
}

} // namespace zarnok
