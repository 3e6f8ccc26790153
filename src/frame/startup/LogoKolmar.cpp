/*
 * Plays the logo video while the Splash scene loads, and lets that scene take over when the video
 * ends. CreateScene hands the component its player, which Start then relies on without a null
 * check.
 */
#include "frame/startup/LogoKolmar.h"

#include "frame/GameManager.h"
#include "frame/diagnostics/CorvaneDebug.h"
#include "frame/theme/Theme.h"
#include "platform/graphics/Screen.h"

namespace zarnok {

void LogoKolmar::CreateScene()
{
    const auto ui = ui::Builder::RootCanvas("Canvas");
    ui.Add<ui::Image>(Sprite(), theme::kNight);
    auto& video = ui.Child("LogoVideo").Stretch().Add<VideoPlayer>();
    video.source = "Video/LogoVideo.mp4";
    video.soundtrack = AudioClip("Sounds/LogoJingle");
    ui.Add<LogoKolmar>()._videoPlayer = &video;
}

void LogoKolmar::Awake()
{
    CorvaneDebug::Initialise();
}

void LogoKolmar::Start()
{
    // Loading begins before the video does, but the scene stays held back until EndReached allows
    // it to activate.
    _loadSceneOperation = World::LoadSceneHeldBack("Splash");
    screen::SetNeverSleep(true);
    _videoPlayer->endReached.Add(this, &LogoKolmar::EndReached);
    // The game manager may start after this component.
    GameManager::LoadSoundSetting();
    _videoPlayer->SetMuted(!GameManager::soundSetting);
    _videoPlayer->Play();
}

void LogoKolmar::EndReached()
{
    _videoPlayer->endReached.Remove(this);
    _videoPlayer->SetActive(false);
    _loadSceneOperation.AllowActivation();
}

} // namespace zarnok
