/*
 * Runs the relay connection on top of a TCP client. Received bytes go to the reader, which cuts
 * them into messages, and `addReeceiveMessage` files these in one of two locked lists for other
 * threads to empty. State and pending event are atomics, and a change writes the state first, so
 * that it is in place when the event is seen.
 */
#include "multiplayer/session/ConnectionManager.h"

#include "platform/Log.h"

namespace zarnok {

ConnectionManager::ConnectionManager()
    : _reader(std::bind_front(&ConnectionManager::addReeceiveMessage, this)),
      _client({
          .connected = std::bind_front(&ConnectionManager::ConnectCallback, this),
          .received = std::bind_front(&ConnectionManager::ReceiveReadCallback, this),
          .ended = std::bind_front(&ConnectionManager::OnEnded, this),
      })
{
}

void ConnectionManager::Connect(std::string ip, int port)
{
    _ip = std::move(ip);
    _port = port;
    Reconnect();
}

void ConnectionManager::Reconnect()
{
    _client.Close();
    DropFrames();
    _reader.Reset();
    _hasSocket = true;
    _state = NetworkStatus::CONNECTING;
    _netEvent = NetworkEvent::CONNECTING;
    // Comes last, because the callbacks may run at once on the client's thread and their result
    // must not be overwritten by `CONNECTING`.
    _client.Connect(_ip, _port);
}

void ConnectionManager::Disconnect(bool fireEvent)
{
    _client.Close();
    _state = NetworkStatus::NONE;
    // Already false after a lost connection, so a later call does not report the same loss twice.
    // After a failed attempt it is still true.
    if (!_hasSocket.exchange(false))
        return;
    DropFrames();
    if (fireEvent)
        _netEvent = NetworkEvent::CONNECTION_LOST;
}

Status ConnectionManager::Send(Result<std::string> frame)
{
    if (!frame)
        return frame.error();
    if (!_client.Send(std::move(*frame)))
        return Error{"not connected to the relay"};
    return Ok;
}

void ConnectionManager::ConnectCallback()
{
    _state = NetworkStatus::CONNECTED;
    _netEvent = NetworkEvent::CONNECTED;
}

bool ConnectionManager::ReceiveReadCallback(std::string_view bytes)
{
    const Status status = _reader.Feed(bytes);
    if (!status)
        Warn("unreadable frame from the relay: {}", status.error().message);
    return static_cast<bool>(status);
}

void ConnectionManager::OnEnded(bool wasConnected)
{
    _hasSocket = !wasConnected;
    DropFrames();
    _state = NetworkStatus::NONE;
    _netEvent = wasConnected ? NetworkEvent::CONNECTION_LOST : NetworkEvent::CONNECTION_FAILED;
}

void ConnectionManager::addReeceiveMessage(SocketMessage msg)
{
    auto& list = msg.groupId == MessageGroup::INGAME ? _rcvCorvaneMsgs : _rcvmsgs;
    list.Add(std::move(msg));
}

void ConnectionManager::DropFrames()
{
    _rcvmsgs.Take();
    _rcvCorvaneMsgs.Take();
}

void ConnectionManager::ReceiveList::Add(SocketMessage message)
{
    std::scoped_lock lock(_locker);
    _messages.push_back(std::move(message));
}

std::vector<SocketMessage> ConnectionManager::ReceiveList::Take()
{
    std::scoped_lock lock(_locker);
    // Swaps the list out under the lock, so the caller handles the messages without holding up the
    // receiving thread.
    return std::exchange(_messages, {});
}

} // namespace zarnok
