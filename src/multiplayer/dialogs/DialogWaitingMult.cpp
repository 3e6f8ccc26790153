/*
 * Runs the waiting dialog as a small state machine fed by JSON text. The static functions write
 * that text; OnLoaded parses it, and ShowView sets the icons, buttons, message and countdown for
 * the state it names. Switching the view of an open dialog takes the same path. Update drives the
 * countdown and quits when it reaches zero, while the quit button and the back key go through
 * Quit, which picks the callback by the current view.
 */
#include "multiplayer/dialogs/DialogWaitingMult.h"

#include "frame/GameManager.h"
#include "frame/localization/MyLocalizationManager.h"
#include "input/navigation/ControlNavigationHandler.h"
#include "multiplayer/RoomCode.h"
#include "multiplayer/dialogs/RoomWidgets.h"
#include "platform/codec/Strings.h"

namespace zarnok {
namespace {

using enum DIALOGWAITINSTATE;

// The order must match DIALOGWAITINSTATE: StateData indexes the table with the enumerator, and
// OnLoaded casts a position back, so "Interrupt" at 2 becomes INTERRUPT.
constexpr std::array<std::string_view, 4> kStateNames{"Waiting", "Pause", "Interrupt", "WrongRom"};
constexpr int64_t kDefaultTimeOut = 60;
constexpr float kRetryHoldSeconds = 2;

const char* Flag(bool value)
{
    return value ? "True" : "False";
}

bool IsOnline()
{
    return GameManager::modePlay == GameManager::PlayingMode::Multiplayer_Online;
}

// Empties the action before calling it, so a quit that is reached twice, even from within the
// callback, reports once.
void CallOnce(BaseGameDialog::Action& action, const std::string& data)
{
    if (const auto call = std::exchange(action, nullptr))
        call(data);
}

} // namespace

std::string DialogWaitingMult::StateData(DIALOGWAITINSTATE state)
{
    return fmt::format(R"({{"state":"{}"}})", kStateNames.at(static_cast<size_t>(state)));
}

std::string DialogWaitingMult::PauseData(bool enabletimeout, int timeoutinsec)
{
    return fmt::format(R"({{"state":"Pause","enabletimeout":"{}","timeout":{}}})", Flag(enabletimeout), timeoutinsec);
}

std::string DialogWaitingMult::WaitingData(std::string_view roomcode, bool encode, bool enabletimeout, int timeoutinsec)
{
    return fmt::format(R"({{"state":"Waiting","room-code":"{}","encode":"{}","enabletimeout":"{}","timeout":{}}})",
                       json::Escape(roomcode), Flag(encode), Flag(enabletimeout), timeoutinsec);
}

void DialogWaitingMult::ChangetoWaitingDialog(std::string_view roomcode, bool encode, bool enabletimeout,
                                              int timeoutinsec)
{
    OnLoaded(WaitingData(roomcode, encode, enabletimeout, timeoutinsec));
}

void DialogWaitingMult::OnLoaded(const std::string& data)
{
    canBeClosedByPhysicalBackBtn = true;
    BaseGameDialog::OnLoaded(data);
    if (data.empty())
        return;

    // Text that does not parse counts as an empty object. A state name outside the table leaves
    // the current view in place, but the buttons are still linked.
    const Json fields = json::ParseObject(data).value_or(Json());
    if (const auto name = std::ranges::find(kStateNames, json::GetString(fields, "state")); name != kStateNames.end())
        ShowView(static_cast<DIALOGWAITINSTATE>(name - kStateNames.begin()), fields);
    LinkButtons();
    ControlNavigationHandler::Instance()->SetNewStateName(object());
}

void DialogWaitingMult::ShowView(DIALOGWAITINSTATE state, const Json& data)
{
    _statedialog = state;
    _iconLoading->SetActive(IsWaitingView());
    _iconFault->SetActive(!IsWaitingView());
    _btnRetry->SetActive(state == INTERRUPT);
    _btnInvite->SetActive(state == WAITING && IsOnline());

    switch (state) {
    case PAUSE:
        return ShowWaitingText(data, LoadKey("_DIALOG_WAITING_MULTI_CONTENT_WAITING_1"));
    case WAITING:
        // StateData carries no code, so returning to this view through SetCurrentStateDialog keeps
        // the code from the earlier data.
        if (const auto code = json::FindString(data, "room-code"))
            _roomCode = strings::ToLower(json::GetString(data, "encode")) == "true" ? RoomCodeOf(*code) : *code;
        return ShowWaitingText(data, LoadKey("_DIALOG_WAITING_MULTI_CONTENT_WAITING_3") + room::CodeLine(_roomCode));
    case INTERRUPT:
        return ShowMessage(IsOnline() ? "_DIALOG_WAITING_MULTI_ONLINE_CONTENT_DISCONNECT"
                                      : "_DIALOG_WAITING_MULTI_CONTENT_DISCONNECT");
    case WRONGROM:
        return ShowMessage("_DIALOG_WAITING_MULTI_CONTENT_WRONGROM");
    }
}

void DialogWaitingMult::ShowWaitingText(const Json& data, const std::string& text)
{
    // The comparison is exact and matches what Flag writes. Data without this field, such as
    // StateData's, stops a countdown that an earlier view started.
    if (json::GetString(data, "enabletimeout") == "True") {
        const int64_t timeout = json::GetInt64(data, "timeout");
        _countdown.Start(timeout >= 1 ? timeout : kDefaultTimeOut);
        // The placeholder stays in the stored text, so that Update can format it again as the
        // seconds run down.
        _formatWaitingClient =
            LoadKey("_DIALOG_WAITING_MULTI_CONTENT_WAITING_2") + room::kSecondsLeftLine + "<size=52> </size>" + text;
    } else {
        _countdown.Stop();
        _formatWaitingClient = text;
    }
    _titleText->SetText(strings::Format(_formatWaitingClient, _countdown.SecondsLeft()));
}

void DialogWaitingMult::ShowMessage(std::string_view key)
{
    _titleText->SetText("\n" + LoadKey(key) + "\n");
}

// Anew for each view, since the navigation handler then links past the hidden buttons.
void DialogWaitingMult::LinkButtons()
{
    const std::array ring{_btnDone, _btnRetry, _btnInvite};
    // Three buttons form a closed ring: for i = 0, left is (0 + 3 - 1) % 3 = 2 and right is 1.
    // Adding the size first keeps the unsigned index from wrapping below zero.
    for (size_t i = 0; i < ring.size(); ++i)
        ring[i]->navigation = {.mode = ui::Navigation::Mode::Explicit,
                               .left = ring[(i + ring.size() - 1) % ring.size()],
                               .right = ring[(i + 1) % ring.size()]};
}

bool DialogWaitingMult::IsWaitingView() const
{
    return _statedialog == WAITING || _statedialog == PAUSE;
}

void DialogWaitingMult::Update()
{
    BaseGameDialog::Update();
    if (!_countdown.Tick())
        return;
    // This holds in any view: ShowMessage does not stop the countdown, so one started while
    // waiting can still run out behind a message.
    if (_countdown.SecondsLeft() == 0) {
        OnCloseClicked(NO_SFX);
        // OnQuitClickCB is preferred whatever the view, and CallOnce clears the one it picks.
        // Dropping the server callback as well leaves no second quit to report.
        CallOnce(OnQuitClickCB ? OnQuitClickCB : OnQuitServerClickCB, "");
        OnQuitServerClickCB = nullptr;
    } else if (IsWaitingView()) {
        _titleText->SetText(strings::Format(_formatWaitingClient, _countdown.SecondsLeft()));
    }
}

void DialogWaitingMult::FinishWaiting()
{
    OnCloseClicked(NO_SFX);
    OnQuitClickCB = nullptr;
}

void DialogWaitingMult::OnClose(const std::string& data)
{
    // The dialog lingers while it fades, and must not time out on a game that has gone on.
    _countdown.Stop();
    BaseGameDialog::OnClose(data);
    if (data == BUTTON_ACTION_CLOSE)
        Quit();
}

void DialogWaitingMult::Quit()
{
    if (_statedialog == WAITING || _statedialog == INTERRUPT)
        OnQuitSeverClick();
    else
        OnQuitClick();
}

void DialogWaitingMult::OnQuitClick()
{
    OnCloseClicked({NO_SFX, CLOSE_PREVIOUS_DIALOGS});
    CallOnce(OnQuitClickCB, "quit");
}

void DialogWaitingMult::OnQuitSeverClick()
{
    OnCloseClicked(NO_SFX);
    CallOnce(OnQuitServerClickCB, "serverquit");
}

void DialogWaitingMult::OnRetryClick()
{
    // The button's interactable flag doubles as the record that a retry is held, so further calls
    // within the two seconds do nothing. Without a callback the button is not held at all.
    if (!_btnRetry->interactable || !OnRetryClickCB)
        return;
    HoldRetry(true);
    CallAfter(kRetryHoldSeconds, [this] { HoldRetry(false); });
    // Unlike the quit callbacks, this one is kept after the call, so a later retry can use it
    // again.
    OnRetryClickCB("retry");
}

void DialogWaitingMult::HoldRetry(bool held)
{
    _btnRetry->interactable = !held;
    _imgRetryLoading->SetActive(held);
}

void DialogWaitingMult::OnInviteClick()
{
    room::ShareInvitation(_roomCode);
}

} // namespace zarnok
