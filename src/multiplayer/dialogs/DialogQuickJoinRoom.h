#pragma once

#include "multiplayer/dialogs/Countdown.h"
#include "multiplayer/dialogs/LobbyDialog.h"

namespace zarnok {

/// Waits half a minute in a quick-joined room, and then offers to wait in a new one. It opens with "OnlineHost:" and
/// the room's code.
class DialogQuickJoinRoom final : public LobbyDialog {
public:
    static constexpr int MaxTimeWaiting = 30;

    void Build(ui::Builder ui) override;
    void OnLoaded(const std::string& data) override;
    void OnClose(const std::string& data) override;
    void OnMultiEvent(MultiEvent e, const MultiEventData& data) override;

    void OnQuitClick();
    void OnRetryClick();

private:
    void Update() override;
    void WaitIn(std::string_view roomCode);
    void OfferRetry(std::string_view messageKey);
    void ShowButtons(std::string_view negativeKey, bool retry);

    Ref<ui::Text> _txtContent;
    Ref<ui::Button> _btnNegative;
    Ref<ui::Button> _btnRetry;
    Countdown _countdown;
    std::string _formatWaitingClient;
};

} // namespace zarnok
