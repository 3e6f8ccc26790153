#pragma once

#include "multiplayer/messages/FrameReader.h"
#include "platform/net/TcpClient.h"

#include <atomic>
#include <mutex>

namespace zarnok {

enum class NetworkStatus { NONE, CONNECTING, CONNECTED };
enum class NetworkEvent { NONE, CONNECTING, CONNECTED, CONNECTION_FAILED, CONNECTION_LOST };

/// The connection to the relay. Files in-game frames for the emulation thread and all others for the main thread.
/// Connecting and disconnecting belong to the main thread; the rest is safe from any.
class ConnectionManager {
public:
    ConnectionManager();

    void Connect(std::string ip, int port);
    void Reconnect();
    /// Drops the frames not yet taken. With `fireEvent` the pending event becomes `CONNECTION_LOST`.
    void Disconnect(bool fireEvent);

    /// Both fail when no connection is open; nothing is queued.
    Status sendMessage(int group, int command) { return Send(SocketMessage::ToArray(group, command)); }

    template <class M>
    Status sendMessage(int group, int command, const M& msg)
    {
        return Send(SocketMessage::ToArray(group, command, msg));
    }

    std::vector<SocketMessage> getRcvMsgs() { return _rcvmsgs.Take(); }
    std::vector<SocketMessage> getRcvCorvaneMsgs() { return _rcvCorvaneMsgs.Take(); }

    NetworkStatus State() const { return _state; }
    /// The latest event since the last call; earlier ones are overwritten.
    NetworkEvent TakeNetEvent() { return _netEvent.exchange(NetworkEvent::NONE); }

private:
    class ReceiveList {
    public:
        void Add(SocketMessage message);
        std::vector<SocketMessage> Take();

    private:
        std::mutex _locker;
        std::vector<SocketMessage> _messages;
    };

    Status Send(Result<std::string> frame);
    void ConnectCallback();
    bool ReceiveReadCallback(std::string_view bytes);
    void OnEnded(bool wasConnected);
    void addReeceiveMessage(SocketMessage msg);
    void DropFrames();

    std::string _ip;
    int _port = 0;
    std::atomic<bool> _hasSocket = false;
    std::atomic<NetworkStatus> _state = NetworkStatus::NONE;
    std::atomic<NetworkEvent> _netEvent = NetworkEvent::NONE;
    ReceiveList _rcvmsgs;
    ReceiveList _rcvCorvaneMsgs;
    FrameReader _reader;
    TcpClient _client; // last, so that its thread ends before the members above
};

} // namespace zarnok
