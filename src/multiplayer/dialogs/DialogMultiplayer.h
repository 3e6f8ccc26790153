#pragma once

#include "multiplayer/dialogs/LobbyDialog.h"

namespace zarnok {

/// The menu of a two-player game: quick join, create, join. The data "ONLINE" makes it the online one; anything else,
/// the one for local Wi-Fi.
class DialogMultiplayer final : public LobbyDialog {
public:
    enum class DialogMultiplayerType { ONLINE, LOCAL, NONE };

    void Build(ui::Builder ui) override;
    void OnOpen(const std::string& data) override;
    void OnMultiEvent(MultiEvent e, const MultiEventData& data) override;

    void OnQuickJoinClicked();
    void OnCreateHostClicked();
    void OnJoinHostClicked();
    void OnInfoClick();
    static void OnCancelCreateHost(const std::string& data);

private:
    bool IsOnline() const { return _multiplayerType == DialogMultiplayerType::ONLINE; }
    bool TakesInput() const;
    void BuildChoices();
    static void CreateLocalHost();
    void OnLoggedIn(const proto::LoginResponse& response);

    Ref<ui::Text> _title;
    Ref<Object> _choices;
    DialogMultiplayerType _multiplayerType = DialogMultiplayerType::NONE;
    bool _isQuickJoin = false;
};

} // namespace zarnok
