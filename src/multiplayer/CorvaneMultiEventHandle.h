#pragma once

#include "multiplayer/MultiEvent.h"

namespace zarnok {

class MultiplayerManager;

/// Stands between the play scene and the online client: the relay's news become the scene's dialogs, and the scene's
/// pauses become requests.
class CorvaneMultiEventHandle final : public Tracked {
public:
    /// Listens to the client for as long as it lives.
    explicit CorvaneMultiEventHandle(MultiplayerManager& multiplayerManager);
    ~CorvaneMultiEventHandle() override;

    void OnMultiConnectionEvent(MultiEvent e, const MultiEventData& data);
    void OnMultiInterruptionEvent(MultiEvent e, const MultiEventData& data);
    void SendRequest(MenuEvent even);

    static void OnBacktoMainMenu(const std::string& data);
    static void OnRetryConnection(const std::string& data);

private:
    /// Which interruption the scene shows.
    enum class StateEvent {
        PLAYING,
        PAUSE_MENU,
        WAITING_MENU, ///< The other player paused.
        WAITTING_OTHER_PLAYER_DISCONECT_MENU,
        RETRY_FROM_DISCONECT_MENU,
    };

    /// Clears the screen for this interruption; false when it is the one already shown.
    bool Interrupt(StateEvent state);
    void Play();
    void OnPaused();

    Ref<MultiplayerManager> _multiplayerManager;
    StateEvent _currentState = StateEvent::PLAYING;
};

} // namespace zarnok
