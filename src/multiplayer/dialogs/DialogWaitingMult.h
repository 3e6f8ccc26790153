#pragma once

#include "frame/scenes/BaseGameDialog.h"
#include "multiplayer/dialogs/Countdown.h"
#include "platform/codec/Json.h"

namespace zarnok {

enum class DIALOGWAITINSTATE { WAITING, PAUSE, INTERRUPT, WRONGROM };

/// Whatever interrupts a two-player game: the other player paused or left, the connection is lost, or the ROMs differ.
/// It opens with the data that one of the three static functions writes, and can switch its view while open.
class DialogWaitingMult final : public BaseGameDialog {
public:
    static std::string StateData(DIALOGWAITINSTATE state);
    /// A time-out below 1 stands for a minute.
    static std::string PauseData(bool enabletimeout, int timeoutinsec);
    /// With `encode`, the code is a local room's number in decimal.
    static std::string WaitingData(std::string_view roomcode, bool encode, bool enabletimeout, int timeoutinsec);

    Action OnQuitClickCB;       ///< Quits from the views `PAUSE` and `WRONGROM`.
    Action OnQuitServerClickCB; ///< Quits from the views `WAITING` and `INTERRUPT`.
    Action OnRetryClickCB;

    void Build(ui::Builder ui) override;
    void OnLoaded(const std::string& data) override;
    /// The back key quits.
    void OnClose(const std::string& data) override;

    DIALOGWAITINSTATE CurrentStateDialog() const { return _statedialog; }
    void SetCurrentStateDialog(DIALOGWAITINSTATE state) { OnLoaded(StateData(state)); }
    void ChangetoWaitingDialog(std::string_view roomcode, bool encode = true, bool enabletimeout = true,
                               int timeoutinsec = 0);
    /// Closes without quitting.
    void FinishWaiting();

    void OnQuitClick();
    void OnQuitSeverClick();
    void OnRetryClick();
    void OnInviteClick();

private:
    void Update() override;

    void ShowView(DIALOGWAITINSTATE state, const Json& data);
    void ShowWaitingText(const Json& data, const std::string& text);
    void ShowMessage(std::string_view key);
    void LinkButtons();
    bool IsWaitingView() const;
    void Quit();
    void HoldRetry(bool held);

    Ref<ui::Text> _titleText;
    Ref<Object> _iconLoading;
    Ref<Object> _iconFault;
    Ref<ui::Button> _btnDone;
    Ref<ui::Button> _btnRetry;
    Ref<ui::Button> _btnInvite;
    Ref<Object> _imgRetryLoading;

    DIALOGWAITINSTATE _statedialog = DIALOGWAITINSTATE::WAITING;
    std::string _roomCode;
    std::string _formatWaitingClient; // "{0}" stands for the seconds left
    Countdown _countdown;
};

} // namespace zarnok
