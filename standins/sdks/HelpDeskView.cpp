/*
 * Draws the help-desk pages from what the session fetches. The history holds functions that build
 * pages, not the pages themselves: Push adds one and runs it, and GoBack drops the last and runs
 * the one before it, so a list is fetched afresh on return. Each of these functions starts with
 * NewPage, which replaces the page on show. Callbacks given to the session go through the page's
 * Guard, because they use controls on that page.
 */
#include "standins/sdks/HelpDeskView.h"

#include "platform/codec/Strings.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ScrollView.h"

#include <utf8cpp/utf8.h>

namespace zarnok::standin {
namespace {

using Page = sdk::HelpDeskSession::Page;
using theme::ButtonStyle;
using theme::TextStyle;

ui::Text& Paragraph(ui::Builder parent, std::string name, std::string_view text, TextStyle style = TextStyle::Body)
{
    auto& label = theme::Label(parent, std::move(name), style);
    label.SetText(text);
    label.alignment = ui::TextAnchor::UpperLeft;
    return label;
}

// Returns the content of the scroll view and not the view, so that what callers add scrolls with
// it.
ui::Builder List(ui::Builder page)
{
    auto& view = theme::ScrollList(page, "List");
    ui::Builder(view).Grow();
    return *view.content;
}

/// Short enough for one line of a button. The text comes from a JSON document, so it is valid UTF-8.
std::string Shorten(const std::string& text)
{
    constexpr int kLongest = 40;
    // Counts code points and not bytes, so a cut cannot fall inside a character. A text of 40
    // stays whole, and one of 41 becomes its first 40 and an ellipsis.
    if (utf8::distance(text.begin(), text.end()) <= kLongest)
        return text;
    auto cut = text.begin();
    utf8::advance(cut, kLongest, text.end());
    return std::string(text.begin(), cut) + "…";
}

} // namespace

HelpDeskView::HelpDeskView(HelpDeskStandInSession& session, sdk::HelpDesk::Translations texts)
    : _session(&session), _texts(std::move(texts))
{
}

void HelpDeskView::Open(Page page)
{
    // Indexed by the value of `page`, so the order has to match the enum: menu, articles, tickets,
    // request form. A value past the end makes `at` throw.
    constexpr std::array kPages{&HelpDeskView::ShowMenu, &HelpDeskView::ShowArticles, &HelpDeskView::ShowTickets,
                                &HelpDeskView::ShowRequestForm};
    // The opened page becomes the first one, so it gets no back button, and GoBack returns false
    // until another page is pushed.
    _history.clear();
    Push(std::bind_front(kPages.at(static_cast<std::size_t>(page)), this));
}

bool HelpDeskView::GoBack()
{
    // The first page stays in the history, and false tells the caller that there was nothing to go
    // back to.
    if (_history.size() < 2)
        return false;
    _history.pop_back();
    _history.back()();
    return true;
}

void HelpDeskView::Push(Show page)
{
    // Added before it runs, because NewPage decides from the size of the history whether to show a
    // back button.
    _history.push_back(std::move(page));
    _history.back()();
}

ui::Builder HelpDeskView::NewPage(std::string_view heading)
{
    // Hiding the old page first keeps it off the screen even if its destruction only takes effect
    // later.
    if (_page) {
        _page->SetActive(false);
        _page->Destroy();
    }
    const auto page = ui::Builder(*this).Child("Page").Stretch().Column(theme::kGap).Aligned(ui::Align::Start);
    _page = page;
    const auto bar = page.Child("Bar").Height(theme::kRowHeight);
    auto& title = theme::Label(bar, "Heading", TextStyle::Heading);
    title.SetText(heading);
    ui::Builder(title).Stretch(Insets::Of(theme::kButtonHeight, 0));
    if (_history.size() > 1) {
        auto& back =
            theme::IconButton(bar, "BtnBack", theme::IconSprite("back"), ButtonStyle::Plain, theme::kRowHeight);
        ui::Builder(back.OnClick(this, &HelpDeskView::GoBack)).Pin(ui::kLeft);
        back.Select();
    }
    return page;
}

std::string HelpDeskView::Text(std::string_view key) const
{
    // A missing translation shows up as its key and leaves no label blank.
    const auto found = _texts.find(key);
    return found == _texts.end() ? std::string(key) : found->second;
}

ui::Button& HelpDeskView::Button(ui::Builder parent, std::string name, std::string_view text,
                                 std::function<void()> action, ButtonStyle style, std::string_view icon)
{
    auto& button = theme::Button(parent, std::move(name), {}, style, icon);
    button.label->SetText(text);
    button.onClick.Add(this, std::move(action));
    // True only while the new button is the first selectable under its parent. In a list the first
    // entry therefore takes the selection, also from the back button, and later entries leave it
    // there.
    if (parent.object().GetInChildren<ui::Selectable>() == &button)
        button.Select();
    return button;
}

void HelpDeskView::ShowMenu()
{
    const auto menu = NewPage(Text("menu")).Child("Menu").Grow().Column(theme::kMargin, {200, 0, 200, theme::kMargin});
    // The button's action copies `page`, since the parameters of this lambda are gone by the time
    // of the press.
    const auto entry = [&](std::string name, std::string_view key, std::string_view icon,
                           void (HelpDeskView::*page)()) {
        Button(
            menu, std::move(name), Text(key), [=, this] { Push(std::bind_front(page, this)); }, ButtonStyle::Plain,
            icon);
    };
    entry("BtnArticles", "articles", "help", &HelpDeskView::ShowArticles);
    entry("BtnTickets", "tickets", "chat", &HelpDeskView::ShowTickets);
    entry("BtnNewRequest", "new_request", "mail", &HelpDeskView::ShowRequestForm);
}

void HelpDeskView::ShowArticles()
{
    ShowFetched("articles", &HelpDeskStandInSession::FetchArticles, &HelpDeskView::ListArticles);
}

void HelpDeskView::ShowTickets()
{
    ShowFetched("tickets", &HelpDeskStandInSession::FetchTickets, &HelpDeskView::ListTickets);
}

// Shows the heading and a spinner at once, then lets `fill` draw the answer into the same list.
// Without an answer it shows an error and a retry button.
void HelpDeskView::ShowFetched(std::string_view headingKey,
                               void (HelpDeskStandInSession::*fetch)(HelpDeskStandInSession::Done), Fill fill)
{
    const auto list = List(NewPage(Text(headingKey)));
    const auto spinner = theme::Spinner(list);
    // Copies the list and the spinner, because the answer may come after this method has returned.
    // It may also come during the call to `fetch`, as with tickets when there is no identity yet,
    // so both have to exist by then.
    const auto onAnswer = [=, this](const std::optional<Json>& answer) {
        spinner.Hidden();
        if (answer)
            return (this->*fill)(list, *answer);
        theme::Label(list, "Error").SetText(Text("unreachable"));
        // Runs the current page's function again, which builds a new page with its own spinner and
        // fetches once more.
        Button(list, "BtnRetry", Text("retry"), [this] { _history.back()(); }, ButtonStyle::Primary);
    };
    if (_session)
        (*_session.*fetch)(_page->Guard(onAnswer));
}

void HelpDeskView::ListArticles(ui::Builder list, const Json& answer)
{
    // Each action keeps its own copy of the article, because `answer` need not outlive this call.
    // The article then opens without another request.
    for (int index = 0; const Json& article : json::Array(answer, "articles"))
        Button(list, fmt::format("Article{}", index++), json::GetString(article, "title"),
               [this, article] { Push([this, article] { ShowArticle(article); }); });
}

void HelpDeskView::ListTickets(ui::Builder list, const Json& answer)
{
    const Json& tickets = json::Array(answer, "tickets");
    if (tickets.empty())
        theme::Label(list, "Empty").SetText(Text("no_tickets"));
    for (int index = 0; const Json& ticket : tickets) {
        // A ticket has no status field that is read here; a reply that is not empty makes it
        // answered.
        const bool answered = !json::GetString(ticket, "reply").empty();
        auto& row = Button(list, fmt::format("Ticket{}", index++), Shorten(json::GetString(ticket, "message")),
                           [this, ticket] { Push([this, ticket] { ShowTicket(ticket); }); });
        row.label->alignment = ui::TextAnchor::MiddleLeft;
        ui::Builder(*row.label).Grow();
        auto& state = theme::Label(row, "State", TextStyle::Caption);
        state.SetText(Text(answered ? "answered" : "open"));
        state.color = answered ? theme::kGreen : theme::kGold;
    }
}

void HelpDeskView::ShowArticle(const Json& article)
{
    Paragraph(List(NewPage(json::GetString(article, "title"))), "Body", json::GetString(article, "body"));
}

void HelpDeskView::ShowTicket(const Json& ticket)
{
    // The ticket's number is filled into the translated heading.
    const auto list = List(NewPage(strings::Format(Text("ticket"), json::GetInt(ticket, "id"))));
    const auto comment = [&](std::string name, std::string_view authorKey, std::string_view text) {
        const auto plate = theme::Plate(list, std::move(name)).Column(theme::kSmallGap, Insets::All(theme::kGap));
        Paragraph(plate, "Author", Text(authorKey), TextStyle::Caption).color = theme::kCyan;
        Paragraph(plate, "Body", text);
    };
    comment("Message", "you", json::GetString(ticket, "message"));
    if (const std::string reply = json::GetString(ticket, "reply"); !reply.empty())
        comment("Reply", "agent", reply);
    else
        theme::Label(list, "Waiting", TextStyle::Caption).SetText(Text("no_reply"));
    // The request carries no ticket id, so it does not single out this one. Tickets that are
    // already read cause no request.
    if (_session && json::GetBool(ticket, "unread"))
        _session->MarkRequestsAsRead();
}

void HelpDeskView::ShowRequestForm()
{
    const auto form =
        NewPage(Text("new_request")).Child("Form").Grow().Column(theme::kGap, {0, 0, 0, theme::kButtonHeight});
    theme::Label(form, "Hint").SetText(Text("describe"));
    auto& message = theme::InputField(form, "Message");
    message.placeholder->SetText(Text("message"));
    message.Select();
    auto& status = theme::Label(form, "Status", TextStyle::Caption);
    status.color = theme::kMagenta;
    ui::Builder(status).Height(theme::kMargin);

    auto& send = theme::Button(form, "BtnSend", {}, ButtonStyle::Primary);
    ui::Builder(send).Width(400);
    send.label->SetText(Text("send"));
    // The field starts empty, so sending is blocked until the listener below sees text. Spaces
    // alone are trimmed away and keep the button disabled.
    send.interactable = false;
    // `std::ref` passes the controls on the page themselves, which SendRequest has to change.
    send.OnClick(this, &HelpDeskView::SendRequest, std::ref(message), std::ref(send), std::ref(status));
    message.onValueChanged.Add(this,
                               [&send](const std::string& text) { send.interactable = !strings::Trim(text).empty(); });
}

void HelpDeskView::SendRequest(ui::InputField& message, ui::Button& send, ui::Text& status)
{
    if (!_session)
        return;
    // Both stay locked while the request runs, so the same message is not sent twice or edited
    // meanwhile.
    send.interactable = message.interactable = false;
    status.SetText("");
    // The callback refers to the three controls without owning them, hence the Guard of the page
    // that holds them.
    _session->CreateTicket(message.GetText(), _page->Guard([&, this](const std::optional<Json>& answer) {
        if (answer) {
            // The form leaves the history before the tickets are pushed, so going back does not
            // return to it. Menu and form become menu and tickets.
            _history.pop_back();
            Push([this] { ShowTickets(); });
            return;
        }
        // After a failure the typed message is still in the field and can be sent again.
        send.interactable = message.interactable = true;
        status.SetText(Text("unreachable"));
    }));
}

} // namespace zarnok::standin
