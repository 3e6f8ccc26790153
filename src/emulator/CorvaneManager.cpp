/*
 * Runs the console emulator for the play scene, from opening its library to tearing it down.
 * `Awake` opens the library and may start a thread that advances the game; `Start` boots the ROM
 * and sets the state to `Playing`; `Update` then draws on the main thread and, without a thread,
 * advances the game as well. The atomic `State` decides what pausing, resuming and saving may do.
 * If the library does not open, `_emulator` stays null, and the access methods below answer with
 * zero, false or nothing.
 */
#include "emulator/CorvaneManager.h"

#include "emulator/CorvaneUpdateSingle.h"
#include "emulator/bridge/KolmarOmbrel.h"
#include "emulator/picture/GraphicFilter.h"
#include "frame/EventManager.h"
#include "frame/GameManager.h"
#include "frame/config/GameConfigs.h"
#include "input/GameInputController.h"
#include "multiplayer/CorvaneUpdateMultiPlayer.h"
#include "multiplayer/MultiplayerManager.h"
#include "platform/Application.h"
#include "platform/Log.h"
#include "platform/codec/Strings.h"
#include "platform/device/ThreadPriority.h"
#include "platform/storage/Resources.h"
#include "saves/GameSave.h"
#include "saves/legacy/SaveManager.h"

namespace zarnok {
namespace {

using PlayingMode = GameManager::PlayingMode;

// A little above the console's rate, so that a late frame of the main thread does not slow the game down.
constexpr int kFpsWithoutThread = 65;
constexpr float kCheatSeconds = 30;

} // namespace

void CorvaneManager::Awake()
{
    State = ConsoleState::Initing;
    const auto library = ombrix::OpenEmulator();
    if (!library) {
        // Leaving early keeps `_emulator` null, which `Boot` later reports as
        // `StartFailure::Library`.
        Warn("{}", library.error().message);
        return;
    }
    // This entry point matters only when the main thread advances the game, so its absence is no
    // obstacle with a thread.
    if (!useCorvaneThread && !library->UpdateSinglePlayOmbrix) {
        Warn("{} has no entry point UpdateSinglePlayOmbrix", ombrix::LibraryPath().string());
        return;
    }
    auto console = std::make_unique<KolmarOmbrel>(*library);
    console->Init();
    console->EmulatorSetBramSavePath(GameSave::Instance().GetBramSlotPath());
    _emulator = std::move(console);

    SetFPS(useCorvaneThread ? TARGET_FPS_HIGH : kFpsWithoutThread);
    if (useCorvaneThread)
        StartThread();

    GameInputController& input = *GameInputController::instance();
    input.SetEnabled(true);
    input.SetCBInputHasChange(Bind(this, &CorvaneManager::CBInputHasChange));
    input.SetCorvaneManager(this);
    if (auto* legacySaves = SaveManager::instance())
        legacySaves->corvaneManager = this;
}

// Runs in `Awake`, so the updater is already looping before `Boot` has loaded a game.
void CorvaneManager::StartThread()
{
    if (GameManager::modePlay == PlayingMode::Multiplayer_Online) {
        MultiplayerManager& client = *MultiplayerManager::Instance();
        _updater = std::make_unique<CorvaneUpdateMultiPlayer>(*this, client, *_emulator);
        client.sendReady();
    } else {
        _updater = std::make_unique<CorvaneUpdateSingle>(*this, *_emulator);
    }
    // The thread holds a bare pointer to the updater, which must therefore stay alive until
    // `StopThread` has joined.
    corvaneThread = std::thread([updater = _updater.get()] {
        device::RaiseThreadPriority();
        updater->Update();
    });
}

void CorvaneManager::StopThread()
{
    // Covers the mode without a thread as well as a second call, because a joined thread is no
    // longer joinable. `Start` can stop the thread after a failure and `OnDestroy` can call this
    // again.
    if (!corvaneThread.joinable())
        return;
    // The flag has to be set before the join, which would otherwise wait for a loop that nobody
    // has told to end.
    _updater->threadShouldStop = true;
    corvaneThread.join();
}

void CorvaneManager::Start()
{
    // Taking the path out of `GameSave` makes the pending save count once; a later start without a
    // new path begins the game afresh.
    _failure = Boot(std::exchange(GameSave::Instance().mCurFilePath, {}));
    if (_failure != StartFailure::None)
        return StopThread(); // it would spin for as long as the player reads the message

    if (auto* rewind = Offers<IReWindFeature>(); rewind && !IsInMultiplayerMode())
        rewind->SetupGameReWind(GameConfigs::rewindDuration);
    _emulator->UpdateSoundContext(true);
    _emulator->Render(); // the first hint pauses the game before any frame is copied
    mainTexture->texture = _emulator->GetCurrentTexture();
    EventManager::TriggerEvent(GraphicFilter::kChangeFilter);
    if (IsInMultiplayerMode())
        _emulator->RegisterDelegate();
    // Set last, so that until the texture and sound are ready `Update` draws nothing and
    // `PauseGame` has no effect.
    State = ConsoleState::Playing;
}

// Each step needs the one before it, and the first that fails names the reason. The save comes
// last because it is loaded into a running game. An empty path means that none is pending, which
// is no failure.
CorvaneManager::StartFailure CorvaneManager::Boot(const std::filesystem::path& pendingSave)
{
    if (!_emulator)
        return StartFailure::Library;
    const auto rom = resources::LoadBytes(GameConfigs::selectedRomName);
    if (!rom) {
        Warn("{}", rom.error().message);
        return StartFailure::Rom;
    }
    if (!_emulator->StartGame(*rom)) {
        Warn("the emulator library refuses {}", GameConfigs::selectedRomName);
        return StartFailure::RomRefused;
    }
    _emulator->EnableSound(GameManager::soundSetting);
    if (!pendingSave.empty() && !LoadGame(pendingSave)) {
        Warn("the emulator library cannot load {}", pendingSave.string());
        return StartFailure::Save;
    }
    return StartFailure::None;
}

void CorvaneManager::Update()
{
    // Tested before the state, so that the recording can play while the game itself is paused.
    if (isPlayingRewindVideo)
        return ShowRewindFrame();
    if (State != ConsoleState::Playing)
        return;
    // With an updater the thread advances the game, and a second advance here would make it run
    // too fast.
    if (!_updater)
        _emulator->UpdateSinglePlayer();
    _emulator->Render();
    if (_updater && txtFPS && txtFPS->IsActiveAndEnabled())
        txtFPS->SetText(_updater->fpsMessage);
}

// Shows one recorded frame per call. When no frame is left, the emulator takes over the rewound
// state and play goes on from there. An emulator without rewinding resumes at once.
void CorvaneManager::ShowRewindFrame()
{
    if (auto* rewind = Offers<IReWindFeature>()) {
        if (rewind->RenderFrameRewindBuffer())
            return;
        rewind->LoadGameReWindState();
    }
    isPlayingRewindVideo = false;
    ResumeGame();
}

void CorvaneManager::OnDestroy()
{
    PauseGame(); // only a pause writes the backup RAM, and a window can be closed without one
    // The updater works on `*_emulator`, so its thread must have ended before the emulator is shut
    // down and freed.
    StopThread();
    if (_emulator)
        _emulator->Destroyed();
    _emulator.reset();
    GameManager::modePlay = PlayingMode::None;
    State = ConsoleState::Idle;
}

// An emulator with local play must go on talking to the other device, so the play scene decides for it.
void CorvaneManager::OnApplicationFocus(bool focused)
{
    if (!_emulator || Offers<ILocalMultiplayerFeature>())
        return;
    // Regaining the focus while the player has the game paused must not set it going, so `Pausing`
    // also leads to `OnPause`. `State` is left alone, which lets a game that was running resume by
    // itself.
    if (focused && State == ConsoleState::Playing)
        _emulator->OnResume();
    else
        _emulator->OnPause();
}

bool CorvaneManager::IsInMultiplayerMode()
{
    return GameManager::modePlay == PlayingMode::Multiplayer_Local ||
           GameManager::modePlay == PlayingMode::Multiplayer_Online;
}

bool CorvaneManager::HasGame() const
{
    // Reads the atomic once, so that both comparisons see the same value even if another thread
    // changes it in between.
    const ConsoleState state = State;
    return state == ConsoleState::Playing || state == ConsoleState::Pausing;
}

bool CorvaneManager::ChangeState(ConsoleState from, ConsoleState to)
{
    // Check and change are one atomic step, so of two callers asking for the same change only one
    // succeeds. On failure the exchange writes the actual state into `from`, which is only a local
    // copy.
    return State.compare_exchange_strong(from, to);
}

void CorvaneManager::PauseGame()
{
    // `Start` sets `Playing` only after `Boot` has found an emulator, so the pointer is not tested
    // here. A second pause fails the exchange and does nothing.
    if (ChangeState(ConsoleState::Playing, ConsoleState::Pausing))
        _emulator->OnPause();
}

void CorvaneManager::ResumeGame()
{
    if (!_emulator)
        return;
    if (ChangeState(ConsoleState::Pausing, ConsoleState::Playing))
        _emulator->OnResume();
    // Sound is restored even if the game was not paused, and follows the player's setting.
    _emulator->UpdateSoundContext(true);
    _emulator->EnableSound(GameManager::soundSetting);
}

void CorvaneManager::SaveGame(const std::filesystem::path& filePath, const SaveStateCompleted& callback)
{
    // The callback runs before this method returns, and gets false when no game is loaded.
    const bool saved = HasGame() && _emulator->SaveGame(filePath);
    if (callback)
        callback(saved);
}

bool CorvaneManager::LoadGame(const std::filesystem::path& filePath)
{
    return _emulator && _emulator->LoadGame(filePath, 0);
}

std::span<const std::byte> CorvaneManager::GetRawImgData() const
{
    return _emulator ? _emulator->GetFrameBuffer() : std::span<const std::byte>();
}

int CorvaneManager::GetLocalOmbrelHighScore() const
{
    // Only a game with exactly one score address is supported; with none or several the score is
    // 0.
    if (!HasGame() || GameConfigs::hiScoreAddress.size() != 1)
        return 0;
    // The word holds one decimal digit in every four bits, and two more digits than the score has.
    const auto digits = static_cast<std::uint32_t>(
        _emulator->GetValueAt(GameConfigs::hiScoreAddress.front(), GameConfigs::isShort, GameConfigs::isDecimal));
    // Printing the word in hexadecimal turns its digits into a decimal number: 0x00123400 becomes
    // "123400", and dividing by 100 gives 1234. Eight digits at most, 99999999, still fit in an
    // int.
    return strings::ParseInt(fmt::format("{:X}", digits)).value_or(0) / 100;
}

int CorvaneManager::GetValueAtAddress(std::uint32_t address, bool isShort, bool isDecimal) const
{
    return _emulator ? _emulator->GetValueAt(address, isShort, isDecimal) : 0;
}

void CorvaneManager::SetValueAtAddress(std::uint32_t address, std::uint32_t value, bool isShort)
{
    if (_emulator)
        _emulator->WriteValueAt(address, value, isShort);
}

int CorvaneManager::GetByteAtAddress(std::uint32_t address) const
{
    return _emulator ? _emulator->GetByteAt(address) : 0;
}

void CorvaneManager::SetByteAtAddress(std::uint32_t address, std::uint32_t value)
{
    if (_emulator)
        _emulator->WriteByteAt(address, value);
}

void CorvaneManager::ApplyQuickCheat(std::string_view addressString, std::string_view valueString)
{
    const auto address = strings::ParseInt64(addressString, 16);
    // The first four characters are read as a hexadecimal number and the rest are ignored. A
    // shorter text is refused, and the whole cheat is then dropped without a message.
    const auto value = valueString.size() >= 4 ? strings::ParseInt(valueString.substr(0, 4), 16) : std::nullopt;
    if (!_emulator || !address || !value || !std::in_range<std::uint32_t>(*address) || *value < 0)
        return;
    // The low byte goes first: "12CD" puts 0xCD at the address and 0x12 at the one after it.
    _emulator->WriteRomAt(*address, *value & 0xFF);
    _emulator->WriteRomAt(*address + 1, *value >> 8);
}

Routine CorvaneManager::RevertQuickCheat(std::uint32_t address)
{
    co_await Seconds(kCheatSeconds);
    // Checked after the wait, because the emulator or the entry may have gone in the meantime.
    if (!_emulator || !revertList.contains(address))
        co_return;
    // A cheat covers two neighbouring bytes, so both are put back. `extract` removes each entry as
    // it is used, so a second routine for the same address finds nothing to undo.
    for (const std::uint32_t each : {address, address + 1})
        if (const auto entry = revertList.extract(each))
            _emulator->WriteRomAt(each, entry.mapped());
}

void CorvaneManager::CBInputHasChange()
{
    const GameInputController& input = *GameInputController::instance();
    // In an online game the input goes to the multiplayer client instead of the emulator, and only
    // the first player's keys are sent. The other modes pass on the whole input.
    if (GameManager::modePlay == PlayingMode::Multiplayer_Online)
        MultiplayerManager::Instance()->sendInput(input.PlayerKeys()[0]);
    else if (GameManager::modePlay != PlayingMode::None && _emulator)
        _emulator->UpdateInput(input);
}

void CorvaneManager::SetButtonLayout(int buttonLayout)
{
    // A layout of 6 turns the extra buttons on and any other number turns them off. Emulators that
    // do not offer this feature are left as they are.
    if (auto* pad = Offers<ISixButtonControll>())
        pad->EnableSixButtonControll(buttonLayout == 6);
}

void CorvaneManager::SetInputControllerStatus(bool status)
{
    GameInputController::instance()->SetEnabled(status);
}

void CorvaneManager::SendQuitMessage()
{
    if (auto* link = Offers<ILocalMultiplayerFeature>())
        link->SendQuitMessage();
}

void CorvaneManager::ClientReconnect()
{
    if (auto* link = Offers<ILocalMultiplayerFeature>())
        link->ClientReconnect();
}

void CorvaneManager::OnEnterBackGround()
{
    if (_emulator)
        _emulator->OnEnterBackGround();
    UpdateSoundContext(false);
}

void CorvaneManager::OnEnterForeGround()
{
    if (_emulator)
        _emulator->OnEnterForeGround();
    UpdateSoundContext(true);
}

void CorvaneManager::UpdateSoundContext(bool focus)
{
    if (_emulator)
        _emulator->UpdateSoundContext(focus);
}

void CorvaneManager::SetFPS(int fps)
{
    application::SetTargetFrameRate(fps);
}

} // namespace zarnok
