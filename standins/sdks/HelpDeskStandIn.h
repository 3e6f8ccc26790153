/*
 * Declares the help-desk session and the class that starts it. The app configures the session and
 * opens its pages, and HelpDeskView calls back into it to fetch and create tickets. Session and
 * view refer to each other through a Ref, which is checked before use.
 */
#pragma once

#include "platform/codec/Json.h"
#include "platform/net/Http.h"
#include "platform/sdk/HelpDesk.h"

namespace zarnok::standin {

// Declared here and not included, because HelpDeskView.h includes this header.
class HelpDeskView;

/// Talks to the stand-in server's help desk, at the setting "helpHost".
class HelpDeskStandInSession final : public sdk::HelpDeskSession, public Tracked {
public:
    /// Gets nothing when the request failed.
    using Done = std::function<void(const std::optional<Json>& answer)>;

    HelpDeskStandInSession(std::string appId, std::string clientId);

    // False in the frame that created the session and true from the next one on, so callers have
    // to ask again.
    bool IsInitialised() override { return Clock::Frame() > _startFrame; }
    void SetRequestDefaults(RequestDefaults defaults) override { _defaults = std::move(defaults); }
    void LimitArticlesTo(std::int64_t categoryId) override { _category = std::to_string(categoryId); }
    void Show(Object& host, Page page) override;
    bool GoBack() override;
    void GetUpdates(std::function<void(int unread)> done) override;
    void MarkRequestsAsRead() override;

    // For the view.
    void FetchArticles(Done done);
    void FetchTickets(Done done);
    void CreateTicket(const std::string& message, Done done);

private:
    void Send(http::Request request, Done done);

    std::string _appId;
    std::string _clientId;
    RequestDefaults _defaults;
    // The id as decimal text, ready for the query.
    std::string _category;
    Ref<HelpDeskView> _view;
    std::int64_t _startFrame = Clock::Frame();
};

// Has no state of its own, so the session can use a temporary one to read the translations.
class HelpDeskStandIn final : public sdk::HelpDesk {
public:
    std::unique_ptr<sdk::HelpDeskSession> Start(const std::string& appId, const std::string& clientId) override;
    Translations ReadTranslations() override;
};

} // namespace zarnok::standin
