#pragma once

#include "multiplayer/MultiEvent.h"
#include "multiplayer/session/ConnectionManager.h"
#include "multiplayer/session/FrameQueue.h"
#include "multiplayer/session/MessageGroupHandler.h"
#include "multiplayer/session/Pinger.h"
#include "platform/scene/Component.h"

#include <map>
#include <span>
#include <thread>

namespace zarnok {

struct LoobyDataResult;

/// The online client: logs in to the relay, follows the room and tells its listeners what happens. It survives scene
/// loads. Everything belongs to the main thread unless it says otherwise.
class MultiplayerManager : public Component {
public:
    /// The client created last.
    static MultiplayerManager* Instance() { return _instance; }

    // From the last successful login.
    std::string accessKey; ///< The room code.
    std::string playerId;
    int wattingSeconds = 0; ///< How long a room waits for a player who paused or left.

    proto::MachineStatus cloudState; ///< The room's last known status.
    Pinger pinger;

    /// Each event has one listener; a later one replaces it.
    void addListeners(const EventDelegate& d, const std::vector<MultiEvent>& es);
    void removeListener(const EventDelegate& d);
    void removeListener(MultiEvent e);
    void removeListener(MultiEvent e, const EventDelegate& d);
    /// From another thread the event arrives with the next frame, without its data.
    void fire(MultiEvent e, const MultiEventData& data = {});
    void onStatusChange(const proto::MachineStatus& status);

    void onLoobyResult(const LoobyDataResult& loobyResult);
    /// Does nothing while connecting. An open connection is closed first, with its listeners.
    void Connect(std::string domain, int port);
    /// Back into the same room, for the same listeners.
    void Reconnect();
    /// Also removes every listener.
    void Disconnect(bool fireEvent);

    // A request made without a connection is dropped: the loss has been reported as an event.
    void sendLogin(std::string gameId, int version);
    void sendReady();
    void sendInput(std::span<const uint8_t> input);
    void sendPause(proto::PauseStatusCode status);
    void sendResume();
    void sendPing(int64_t index, std::string payload = {});
    void sendNetworkCheckResponse();

    // Shared with the emulation thread.
    FrameQueue frames;
    std::atomic<bool> needBackupState = false; ///< The other player left, so the relay wants this machine's state.
    /// Moves the in-game frames received so far into `frames`. Fails on one that does not decode.
    Status CorvaneUpdate();
    void sendUploadState(proto::Bytes state, int frame);
    /// This machine can no longer follow the relay: releases no more frames and ends in `CONNECTION_LOST`.
    void DropOutOfStep();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override { Disconnect(false); }

private:
    friend class SystemHandler;

    Status onNetworkReceive(const SocketMessage& message);
    void DeliverSystemFrames();
    void DeliverQueuedEvents();
    void ResetSession();

    static inline Ref<MultiplayerManager> _instance;

    std::string _multiToken; // for the next login: the lobby's, then each login's reconnect token
    std::map<MultiEvent, EventDelegate> _listeners;
    SystemHandler _systemHandler{*this};
    IngameHandler _ingameHandler{*this};
    const std::thread::id _mainThread = std::this_thread::get_id();
    std::atomic<bool> _outOfStep = false;

    std::mutex _eventLock;
    std::vector<MultiEvent> _events;
    std::mutex _batchLock; // keeps a reset from falling into the middle of a batch of in-game frames

    ConnectionManager _connection;
};

} // namespace zarnok
