#pragma once

#include "backend/leaderboard/ScoreRows.h"
#include "frame/scenes/BaseGameDialog.h"

namespace zarnok {

/// A tab on a themed button. It switches itself on; whoever owns the tabs switches the others off.
class TapButtonController final : public ui::Button {
public:
    void Init(bool active, std::function<void()> callback = {});
    void OnTapClicked();
    void DeActiveTap() { SetIsActive(false); }
    bool IsActive() const { return _isActive; }

    void OnSubmit() override { OnTapClicked(); }

private:
    void SetIsActive(bool active);

    bool _isActive = false;
    std::function<void()> _showLeaderboardAction;
};

/// The plain leaderboard: the first page of all-time scores, of everyone or of friends.
class DialogSocial final : public BaseGameDialog {
public:
    void Build(ui::Builder ui) override;
    /// Stays empty unless the player is signed in to the game services.
    void OnOpen(const std::string& data) override;

    void LoadLeaderBoard(bool isGlobal);
    void OnInviteClicked() { onInviteBtnClicked(object()); }

    Event<Object&> onInviteBtnClicked;

private:
    void ShowContents(const std::optional<std::vector<NamedScore>>& rows);

    Ref<TapButtonController> _globalTap;
    Ref<TapButtonController> _friendTap;
    Ref<Object> _content;
    /// Owns the answers for the open tab, so that a late one never lands under the other.
    std::optional<Tracked> _request;
};

} // namespace zarnok
