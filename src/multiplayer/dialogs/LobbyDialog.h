#pragma once

#include "backend/CorvaneSDK.h"
#include "frame/GameManager.h"
#include "multiplayer/MultiEvent.h"

namespace zarnok {

/// Base of the dialogs that bring a player into a room. One that closes while it waits for the relay leaves the room,
/// so that nobody is matched with a player who has gone.
class LobbyDialog : public BaseGameDialog {
public:
    virtual void OnMultiEvent(MultiEvent e, const MultiEventData& data) = 0;
    void OnClose(const std::string& data) override;

protected:
    using MultiEvents = std::vector<MultiEvent>;

    /// Hears of the connection and of a refused login, and of these events besides.
    void Listen(const MultiEvents& besides);
    void StopListening();
    /// Does nothing once play is starting: the connection then belongs to the play scene.
    void LeaveRoom();

    // The two ends of a lobby call. Neither runs once the dialog has closed.
    /// Connects to the relay, and listens as `Listen` does.
    CorvaneSDK::OnSucceed<LoobyDataResult> EnterRoom(MultiEvents besides);
    CorvaneSDK::OnFailed ReportRefusal();
    virtual void OnLobbyRefused(const std::string& message);

    static std::string VersionText();
    static void SendLogin();
    void StartPlay(GameManager::PlayingMode mode);
    bool IsPlayStarting() const { return _playIsStarting; }

    /// The string-table key, or the server's own words, for a failed or lost connection or a refused login.
    static std::string ReasonFor(MultiEvent e, const MultiEventData& data);
    static void ShowConnectionMessage(const std::string& message);
    static void ShowNotice(std::string_view key);

    bool IsLoading() const { return _obLoading->IsActive(); }
    void SetLoading(bool loading) { _obLoading->SetActive(loading); }

    Ref<Object> _obLoading;

private:
    EventDelegate Listener() { return {this, &LobbyDialog::OnMultiEvent}; }

    bool _listening = false;
    bool _closed = false;
    bool _playIsStarting = false;
};

} // namespace zarnok
