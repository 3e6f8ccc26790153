/*
 * Joins the connection to the game across two threads. On the main thread, `Update` passes on
 * connection events, system frames and queued events; on the emulation thread, `CorvaneUpdate`
 * works through the in-game messages. `fire` queues what is raised off the main thread, under
 * `_eventLock`, while `_batchLock` keeps a session reset from cutting into a batch of messages. A
 * session starts in `onLoobyResult`, which keeps the token that `sendLogin` needs once the
 * connection stands.
 */
#include "multiplayer/MultiplayerManager.h"

#include "backend/Records.h"
#include "frame/scenes/SceneController.h"
#include "platform/Log.h"

namespace zarnok {

void MultiplayerManager::Awake()
{
    _instance = this;
    object().KeepAcrossScenes();
}

void MultiplayerManager::Update()
{
    // Between two scenes nobody listens and no dialog opens, so the news waits.
    if (const auto* scenes = SceneController::instance(); scenes && scenes->IsChangingScene())
        return;

    // Closes `_connection` directly, since this class's own `Disconnect` would also remove the
    // listeners that offer a retry.
    if (_outOfStep.exchange(false))
        _connection.Disconnect(true);
    // The first four events follow the connection's own, which start with NONE.
    if (const auto event = _connection.TakeNetEvent(); event != NetworkEvent::NONE)
        fire(static_cast<MultiEvent>(static_cast<int>(event) - 1));

    DeliverSystemFrames();
    DeliverQueuedEvents();

    const int64_t now = Pinger::Millis();
    if (pinger.Update(_connection.State() == NetworkStatus::CONNECTED, now))
        sendPing(now);
}

// A bad system frame costs just itself, whereas in `CorvaneUpdate` the first failure ends the
// batch and is returned to the caller.
void MultiplayerManager::DeliverSystemFrames()
{
    for (const auto& message : _connection.getRcvMsgs())
        if (const Status status = onNetworkReceive(message); !status)
            Warn("skipped system frame {} from the relay: {}", message.command, status.error().message);
}

void MultiplayerManager::DeliverQueuedEvents()
{
    // One at a time, since a listener may disconnect and so drop the rest.
    std::unique_lock lock(_eventLock);
    while (!_events.empty()) {
        const MultiEvent event = _events.front();
        _events.erase(_events.begin());
        // Released during the call, because a listener may call `Disconnect`, which takes this
        // same lock.
        lock.unlock();
        fire(event);
        lock.lock();
    }
}

Status MultiplayerManager::CorvaneUpdate()
{
    // Held for the whole batch, so `ResetSession` clears the frames after it and no message of the
    // old session lands in the new one.
    std::scoped_lock lock(_batchLock);
    for (const auto& message : _connection.getRcvCorvaneMsgs()) {
        // The flag stands until the main thread has acted on it, and until then no further message
        // is processed.
        if (_outOfStep)
            break;
        if (Status status = onNetworkReceive(message); !status)
            return status;
    }
    return Ok;
}

Status MultiplayerManager::onNetworkReceive(const SocketMessage& message)
{
    switch (message.groupId) {
    case MessageGroup::INGAME:
        return _ingameHandler.procMessage(message.command, message.buffer);
    case MessageGroup::SYSTEM:
        return _systemHandler.procMessage(message.command, message.buffer);
    default:
        return Ok;
    }
}

// Runs on the emulation thread, so it leaves the disconnecting to the next `Update` on the main
// thread.
void MultiplayerManager::DropOutOfStep()
{
    _outOfStep = true;
    frames.Clear();
}

// An event has one listener: adding another for the same event replaces the first.
void MultiplayerManager::addListeners(const EventDelegate& d, const std::vector<MultiEvent>& es)
{
    for (const MultiEvent e : es)
        _listeners.insert_or_assign(e, d);
}

void MultiplayerManager::removeListener(const EventDelegate& d)
{
    std::erase_if(_listeners, [&](const auto& entry) { return entry.second == d; });
}

void MultiplayerManager::removeListener(MultiEvent e)
{
    _listeners.erase(e);
}

// Leaves the event alone if another listener has taken it over in the meantime.
void MultiplayerManager::removeListener(MultiEvent e, const EventDelegate& d)
{
    std::erase_if(_listeners, [&](const auto& entry) { return entry.first == e && entry.second == d; });
}

void MultiplayerManager::fire(MultiEvent e, const MultiEventData& data)
{
    // Just the event is queued and `data` is dropped, so an event whose listener needs its data
    // must be fired on the main thread.
    if (std::this_thread::get_id() != _mainThread) {
        std::scoped_lock lock(_eventLock);
        _events.push_back(e);
        return;
    }
    // Set here and not where START is read, so that only the main thread touches the status.
    if (e == MultiEvent::INGAME_READY)
        cloudState.status = proto::MachineStatusCode::STATE_RUNNING;
    if (const auto found = _listeners.find(e); found != _listeners.end()) {
        const EventDelegate listener = found->second; // it may remove itself
        listener(e, data);
    }
}

void MultiplayerManager::onStatusChange(const proto::MachineStatus& status)
{
    // Stored first, so that a listener reading `cloudState` sees the new status.
    cloudState = status;
    fire(MultiEvent::STATUS_CHANGED, status);
}

void MultiplayerManager::onLoobyResult(const LoobyDataResult& loobyResult)
{
    _multiToken = loobyResult.token;
    Connect(loobyResult.domain, loobyResult.port);
}

void MultiplayerManager::Connect(std::string domain, int port)
{
    if (_connection.State() == NetworkStatus::CONNECTING)
        return;
    // This removes the listeners too, so after replacing a live connection they have to be added
    // again.
    if (_connection.State() == NetworkStatus::CONNECTED)
        Disconnect(false);
    // Comes before the connection opens, so that nothing the new session brings is wiped.
    ResetSession();
    _connection.Connect(std::move(domain), port);
    cloudState = {.status = proto::MachineStatusCode::STATE_INIT};
}

void MultiplayerManager::Reconnect()
{
    if (_connection.State() == NetworkStatus::CONNECTING)
        return;
    // Closes just the connection: the listeners and the token remain for the new login.
    _connection.Disconnect(false);
    ResetSession();
    _connection.Reconnect();
    cloudState = {.status = proto::MachineStatusCode::STATE_INIT};
}

void MultiplayerManager::Disconnect(bool fireEvent)
{
    _connection.Disconnect(fireEvent);
    ResetSession();
    _listeners.clear();
    // The lock covers the queue alone, since `fire` returns on other threads before it reads
    // `_listeners`.
    std::scoped_lock lock(_eventLock);
    _events.clear();
}

void MultiplayerManager::ResetSession()
{
    std::scoped_lock lock(_batchLock);
    frames.Clear();
    needBackupState = false;
    // A request left over from the old session would otherwise cut the new connection.
    _outOfStep = false;
}

void MultiplayerManager::sendLogin(std::string gameId, int version)
{
    const proto::LoginRequest request{.accessCode = _multiToken, .gameId = std::move(gameId), .version = version};
    // As in the other send methods, the result is discarded, so the caller gets no word of a
    // failed send.
    std::ignore = _connection.sendMessage(MessageGroup::SYSTEM, SystemHandler::COMMAND_LOGIN, request);
}

void MultiplayerManager::sendReady()
{
    std::ignore = _connection.sendMessage(MessageGroup::INGAME, IngameHandler::COMMAND_READY);
}

void MultiplayerManager::sendInput(std::span<const uint8_t> input)
{
    // Copies the input, so the caller's buffer need not outlive the call.
    const proto::MessageInput message{.input = std::vector(input.begin(), input.end())};
    std::ignore = _connection.sendMessage(MessageGroup::INGAME, IngameHandler::COMMAND_INPUT, message);
}

void MultiplayerManager::sendPause(proto::PauseStatusCode status)
{
    const proto::MessagePauseRequest request{.status = status};
    std::ignore = _connection.sendMessage(MessageGroup::SYSTEM, SystemHandler::COMMAND_MACHINE_PAUSE, request);
}

void MultiplayerManager::sendResume()
{
    const proto::MessageResumeRequest request;
    std::ignore = _connection.sendMessage(MessageGroup::SYSTEM, SystemHandler::COMMAND_MACHINE_RESUME, request);
}

// The emulation thread passes its next frame to run, so the state dates from before that frame.
void MultiplayerManager::sendUploadState(proto::Bytes state, int frame)
{
    const proto::UploadGameState upload{.frame = frame, .state = std::move(state)};
    std::ignore = _connection.sendMessage(MessageGroup::SYSTEM, SystemHandler::COMMAND_UPLOAD_STATE, upload);
}

// `Update` passes the current time in milliseconds as the index.
void MultiplayerManager::sendPing(int64_t index, std::string payload)
{
    const proto::PingRequest request{.payload = std::move(payload), .index = index};
    std::ignore = _connection.sendMessage(MessageGroup::SYSTEM, SystemHandler::COMMAND_PING, request);
}

void MultiplayerManager::sendNetworkCheckResponse()
{
    std::ignore = _connection.sendMessage(MessageGroup::SYSTEM, SystemHandler::COMMAND_NETWORK_CHECK);
}

} // namespace zarnok
