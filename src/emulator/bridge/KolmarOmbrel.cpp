#include "emulator/bridge/KolmarOmbrel.h"

#include "emulator/PlayGameScene.h"
#include "emulator/bridge/DelegateHandler.h"
#include "input/GameInputController.h"
#include "platform/scene/World.h"
#include "platform/storage/GuardedWrite.h"

namespace zarnok {
namespace {

/// A callback target that does `Show` with the play scene, if there still is one.
template <auto Show>
void OnPlayScene(const char* text)
{
    if (auto* scene = World::Find<PlayGameScene>())
        Show(*scene, text);
}

} // namespace

void KolmarOmbrel::Init()
{
    _library.InitOmbrix();
    _BUFFER.resize(EMULATOR_WIDTH * EMULATOR_HEIGHT * TEXTURE_PIXEL_SIZE);
    curTexture = std::make_shared<Texture>(EMULATOR_WIDTH, EMULATOR_HEIGHT, Texture::Format::Rgb);
}

void KolmarOmbrel::EmulatorSetBramSavePath(const std::filesystem::path& filePath)
{
    _bramPath = filePath;
    // The library opens its paths by name: through the locked folder, a data folder moved meanwhile is still the one.
    _library.SetBramSavePath(files::ThroughLockedFolder(filePath).c_str());
}

bool KolmarOmbrel::StartGame(std::span<const std::byte> rom)
{
    const bool started = _library.StartGameOmbrix(rom.data(), static_cast<std::int32_t>(rom.size())) != 0;
    _library.LoadBram();
    return started;
}

void KolmarOmbrel::UpdateSinglePlayer()
{
    if (_library.UpdateSinglePlayOmbrix)
        _library.UpdateSinglePlayOmbrix();
}

void KolmarOmbrel::Render()
{
    _library.GetFrameBufferOmbrix(_BUFFER.data(), EMULATOR_WIDTH, EMULATOR_HEIGHT);
    curTexture->Upload(_BUFFER);
}

bool KolmarOmbrel::RenderFrameRewindBuffer()
{
    if (!_library.GetFrameRewindBufferOmbrix(_BUFFER.data(), EMULATOR_WIDTH, EMULATOR_HEIGHT))
        return false;
    curTexture->Upload(_BUFFER);
    return true;
}

void KolmarOmbrel::OnPause()
{
    _library.OnPauseOmbrix();
    if (_bramPath.empty())
        return _library.SaveBram();
    // The library writes the battery RAM in place, so the last whole one stays aside until it has returned. A game
    // without battery RAM writes nothing, which only puts the nothing back.
    const Status written = files::WriteGuarded(_bramPath, [this](const std::filesystem::path&) {
        _library.SaveBram();
        return true;
    });
    if (written)
        (void)files::ConfirmWrite(_bramPath);
}

bool KolmarOmbrel::SaveGame(const std::filesystem::path& filePath)
{
    return _library.SaveGameOmbrix(files::ThroughLockedFolder(filePath).c_str()) != 0;
}

bool KolmarOmbrel::LoadGame(const std::filesystem::path& filePath, int crc)
{
    const bool loaded = _library.LoadGameOmbrix(files::ThroughLockedFolder(filePath).c_str(), crc) != 0;
    _library.LoadBram();
    return loaded;
}

std::optional<Emulator::State> KolmarOmbrel::GetGameState(bool compress)
{
    State state(OMBRIX_STATE_SIZE);
    _library.GetStateOmbrix(state.data());
    if (!compress)
        return state;

    State packed(OMBRIX_STATE_SIZE);
    const int size = _library.LZ4Compress(state.data(), packed.data(), OMBRIX_STATE_SIZE, OMBRIX_STATE_SIZE);
    if (size <= 0)
        return std::nullopt;
    packed.resize(size);
    return packed;
}

bool KolmarOmbrel::SetGameState(std::span<const std::uint8_t> state, bool decompress)
{
    State unpacked;
    if (decompress) {
        unpacked.resize(OMBRIX_STATE_SIZE);
        const auto packedSize = static_cast<std::int32_t>(state.size());
        // Decoders answer either the bytes written or the bytes read, so only LZ4's sign of an error is a failure.
        // Nothing tells a decoder where an empty source ends.
        if (state.empty() || _library.LZ4DeCompress(state.data(), unpacked.data(), packedSize, OMBRIX_STATE_SIZE) < 0)
            return false;
        state = unpacked;
    }
    // The library reads a whole state whatever it is given.
    if (state.size() != OMBRIX_STATE_SIZE)
        return false;
    _library.SetStateOmbrix(state.data());
    return true;
}

void KolmarOmbrel::UpdateInput(const GameInputController& inputController)
{
    const auto& [player1, player2] = inputController.PlayerKeys();
    _library.UpdateInputOmbrix(player1.data(), player2.data());
}

void KolmarOmbrel::WriteRomAt(std::uint32_t address, std::uint8_t value)
{
    if (_library.WriteRomAtOmbrix)
        _library.WriteRomAtOmbrix(address, value);
}

std::uint8_t KolmarOmbrel::GetRomAt(std::uint32_t address)
{
    return _library.GetRomAtOmbrix ? _library.GetRomAtOmbrix(address) : 0;
}

int KolmarOmbrel::GetValueAt(std::uint32_t address, bool isShort, bool isDecimal)
{
    return _library.GetValueAtOmbrix(address, isShort, isDecimal);
}

void KolmarOmbrel::WriteValueAt(std::uint32_t address, std::uint32_t value, bool isShort)
{
    _library.WriteValueAtOmbrix(address, value, isShort);
}

void KolmarOmbrel::WriteByteAt(std::uint32_t address, std::uint32_t value)
{
    _library.WriteByteAtOmbrix(address, value);
}

bool KolmarOmbrel::IsInMultiplayerMode()
{
    return _library.IsInMultiplayerModeOmbrix && _library.IsInMultiplayerModeOmbrix() != 0;
}

void KolmarOmbrel::RegisterDelegate()
{
    using Scene = PlayGameScene;
    DelegateHandler::AddCallBack(_library.SetShowWaitingDialogFunc,
                                 OnPlayScene<[](Scene& scene, const char*) { scene.ShowWaitingDialog(); }>);
    DelegateHandler::AddCallBack(_library.SetCloseWaitingDialogFunc,
                                 OnPlayScene<[](Scene& scene, const char*) { scene.CloseWaitingDialog(); }>);
    DelegateHandler::AddCallBack(
        _library.SetShowWaitingDialogWithCodeFunc,
        OnPlayScene<[](Scene& scene, const char* room) { scene.ShowWaitingDialogWithCode(room); }>);
    DelegateHandler::AddCallBack(_library.SetShowWaitingDialogWithRetryFunc,
                                 OnPlayScene<[](Scene& scene, const char*) { scene.ShowWaitingDialogWithRetry(); }>);
    DelegateHandler::AddCallBack(_library.SetShowWrongRomNameDialogFunc,
                                 OnPlayScene<[](Scene& scene, const char*) { scene.ShowWrongRomNameDialog(); }>);
}

} // namespace zarnok
