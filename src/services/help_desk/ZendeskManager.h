#pragma once

#include "frame/CorvaneMonoSingleton.h"
#include "platform/sdk/HelpDesk.h"

namespace zarnok {

class DialogHelpDesk;

enum class HelpCenterWindow { none, FAQ, Ticket, Request };

/// The app's credentials: the settings "helpDeskAppId" and "helpDeskClientId".
struct ZendeskInfo {
    std::string appId;
    std::string clientId;
};

/// Runs the help-desk SDK: opens its view, tells it about the player, and watches for replies.
class ZendeskManager final : public CorvaneMonoSingleton<ZendeskManager> {
public:
    /// Seconds between two polls for replies.
    static constexpr float TIME_REQUEST = 45;

    /// A text of the help desk's own table, or the key when it has none.
    static std::string Localize(std::string_view key);

    /// Asks for the player's name first, if there is none yet. `none` opens the help desk's own menu.
    void OpenHelpCenter(HelpCenterWindow helpCenterWindow);
    /// The articles of one category only.
    void OpenHelpCenterCategory(std::int64_t categoryId);
    /// For the name prompt: goes on to the view that was asked for.
    void ShowZendeskHelp();
    /// One page back, or out of the help desk.
    void GoBack();
    void CloseZendesk();
    /// The articles, the tickets or the request form were opened directly.
    bool isOpened() const { return _isOpened; }

    /// Starts the SDK if need be. The first call also starts the polling for replies.
    void onTriggerCSRequest(bool force = false);

    // Stored for a request form that asks for them.
    static std::string UserName();
    static void SetUserName(std::string_view name);
    static std::string Email();
    /// Refuses, with false, what is no address.
    static bool SetEmail(std::string_view email);

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void onInitZendesk();
    Routine ShowView();
    void SetInvisibleCustomFields(const std::string& advertisingId);
    void onHandleRequestCS();
    void OnUpdates(int unread);

    ZendeskInfo _zendeskInfo;
    sdk::HelpDesk::Translations _translations;
    std::unique_ptr<sdk::HelpDeskSession> _session;
    Ref<DialogHelpDesk> _dialog;
    HelpCenterWindow _window = HelpCenterWindow::none;
    RoutineHandle _showing;
    bool _isOpened = false;

    bool _isPollArmed = false;
    /// Empty until the poll is armed, and while it waits for an answer.
    std::optional<float> _secondsToPoll;
};

} // namespace zarnok
