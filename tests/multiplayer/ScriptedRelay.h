#pragma once

#include <string>
#include <string_view>

namespace zarnok {

/// The bytes of "01 2A FF".
std::string Hex(std::string_view digits);

/// The relay's end of a real socket, which says exactly what a test tells it to. Its waits run frames.
class ScriptedRelay {
public:
    ScriptedRelay();
    ~ScriptedRelay();
    ScriptedRelay(const ScriptedRelay&) = delete;
    ScriptedRelay& operator=(const ScriptedRelay&) = delete;

    int Port() const { return _port; }

    [[nodiscard]] bool Accept();
    void Send(std::string_view bytes) const;
    /// Waits until these bytes have arrived, and forgets them and all before.
    [[nodiscard]] bool Expect(std::string_view bytes);
    /// Returns once the client's main thread has been through everything sent so far.
    [[nodiscard]] bool Sync();
    [[nodiscard]] bool ExpectHangUp() const;
    void HangUp();

private:
    int _listener = -1;
    int _port = 0;
    int _client = -1;
    std::string _received;
};

} // namespace zarnok
