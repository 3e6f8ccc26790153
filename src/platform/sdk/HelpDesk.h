#pragma once

#include "platform/scene/Object.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace zarnok::sdk {

/// One started instance of the help desk. Its callbacks come on the main thread and end with it.
class HelpDeskSession {
public:
    enum class Page { Menu, Articles, Tickets, NewRequest };
    /// By the id that the help-desk account gave the field.
    using CustomFields = std::map<std::int64_t, std::string>;

    /// What goes with every new request besides the user's message.
    struct RequestDefaults {
        std::string userName;
        std::string subject;
        CustomFields hiddenFields;
    };

    virtual ~HelpDeskSession() = default;

    virtual bool IsInitialised() = 0;
    virtual void SetRequestDefaults(RequestDefaults defaults) = 0;
    virtual void LimitArticlesTo(std::int64_t categoryId) = 0;

    /// Builds the help desk's view inside `host`, with which it ends.
    virtual void Show(Object& host, Page page) = 0;
    /// Goes one page back; false when the view is on the page it opened with.
    virtual bool GoBack() = 0;

    /// Tells how many of the user's requests have an unread reply, and 0 when the service does not answer.
    virtual void GetUpdates(std::function<void(int unread)> done) = 0;
    virtual void MarkRequestsAsRead() = 0;
};

/// Help articles and support tickets.
class HelpDesk {
public:
    using Translations = std::map<std::string, std::string, std::less<>>;

    virtual ~HelpDesk() = default;

    virtual std::unique_ptr<HelpDeskSession> Start(const std::string& appId, const std::string& clientId) = 0;
    /// The help desk's own texts by key, in the system's language or else its default one.
    virtual Translations ReadTranslations() = 0;
};

} // namespace zarnok::sdk
