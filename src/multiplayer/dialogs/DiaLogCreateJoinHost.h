#pragma once

#include "multiplayer/dialogs/LobbyDialog.h"
#include "platform/emulator/EmulatorLibrary.h"

namespace zarnok {

namespace ui {
class InputField;
}

/// Shows a new room's code and waits for the other player, or takes a code and joins that room.
class DiaLogCreateJoinHost final : public LobbyDialog {
public:
    enum class DialogHostType { CLIENT, HOST, NONE };
    enum class DialogMultiplayerType { ONLINE, LOCAL, NONE };

    // The data it opens with.
    static constexpr char kLocalJoin[] = "LocalJoin";
    static constexpr char kOnlineJoin[] = "OnlineJoin";
    static constexpr char kLocalHost[] = "LocalHost:";   ///< followed by the room's number in decimal
    static constexpr char kOnlineHost[] = "OnlineHost:"; ///< followed by the room's code

    void Build(ui::Builder ui) override;
    void OnOpen(const std::string& data) override;
    /// However it is closed, it gives up the room, unless play is starting.
    void OnClose(const std::string& data) override;
    void OnMultiEvent(MultiEvent e, const MultiEventData& data) override;

    void OnConfirmButtonClicked(const std::string& data);
    void OnOnlineJoinHostClicked(const std::string& data);
    void OnLocalJoinHostClicked(const std::string& data);
    void OnInviteClick(const std::string& data);
    void DestroyedClientServer(const std::string& data);

private:
    using Handler = void (DiaLogCreateJoinHost::*)(const std::string&);

    void Update() override;
    void OnLobbyRefused(const std::string& message) override;

    void SetUp(DialogHostType role, DialogMultiplayerType type, Handler confirmAction, std::string_view confirmKey);
    bool IsLocal() const { return _multiplayerType == DialogMultiplayerType::LOCAL; }
    void PollForGuest();
    Routine JoinLocalHostIE(std::string code);
    void StartLocalPlay();

    Ref<ui::Text> _title;
    Ref<Object> _obCreateHost;
    Ref<Object> _obJoinHost;
    Ref<ui::Text> _generatedRoomCode;
    Ref<ui::InputField> _inputRoomCode;
    Ref<ui::Button> _btnConfirm;
    Ref<ui::Button> _btnClose;

    DialogHostType _hostType = DialogHostType::NONE;
    DialogMultiplayerType _multiplayerType = DialogMultiplayerType::NONE;
    Handler _confirmAction = nullptr;
    std::optional<ombrix::LobbyApi> _lobby; // in local play, if the library has one
    RoutineHandle _localJoin;
};

} // namespace zarnok
