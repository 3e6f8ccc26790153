#pragma once

#include "frame/theme/Theme.h"
#include "standins/sdks/HelpDeskStandIn.h"

namespace zarnok::standin {

/// The help desk's pages, drawn in the app's theme on the object that the app hands over.
class HelpDeskView final : public Component {
public:
    HelpDeskView(HelpDeskStandInSession& session, sdk::HelpDesk::Translations texts);

    void Open(sdk::HelpDeskSession::Page page);
    bool GoBack();

private:
    using Show = std::function<void()>;
    using Fill = void (HelpDeskView::*)(ui::Builder list, const Json& answer);

    void Push(Show page);
    /// Replaces the page by an empty column under a heading.
    ui::Builder NewPage(std::string_view heading);
    std::string Text(std::string_view key) const;
    ui::Button& Button(ui::Builder parent, std::string name, std::string_view text, std::function<void()> action,
                       theme::ButtonStyle style = theme::ButtonStyle::Plain, std::string_view icon = {});

    void ShowMenu();
    void ShowArticles();
    void ShowTickets();
    void ShowFetched(std::string_view headingKey, void (HelpDeskStandInSession::*fetch)(HelpDeskStandInSession::Done),
                     Fill fill);
    void ListArticles(ui::Builder list, const Json& answer);
    void ListTickets(ui::Builder list, const Json& answer);
    void ShowArticle(const Json& article);
    void ShowTicket(const Json& ticket);
    void ShowRequestForm();
    void SendRequest(ui::InputField& message, ui::Button& send, ui::Text& status);

    Ref<HelpDeskStandInSession> _session;
    sdk::HelpDesk::Translations _texts;
    /// The last one is showing.
    std::vector<Show> _history;
    Ref<Object> _page;
};

} // namespace zarnok::standin
