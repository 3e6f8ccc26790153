/*
 * Connects a help-desk session to its server and passes the JSON answers on. Every request goes
 * through Send, which adds the app, the client and the stored identity as headers. CreateTicket
 * stores that identity, and until then FetchTickets answers without a request. HelpDeskStandIn
 * creates the sessions and reads the texts that Show gives to a new view.
 */
#include "standins/sdks/HelpDeskStandIn.h"

#include "frame/config/Hosts.h"
#include "frame/localization/MyCSV.h"
#include "platform/device/Device.h"
#include "platform/storage/Resources.h"
#include "platform/storage/SecretStore.h"
#include "standins/sdks/HelpDeskView.h"

namespace zarnok::standin {
namespace {

/// The service hands out an identity with the first ticket. Whoever shows it can read the player's tickets.
constexpr std::string_view kIdentity = "help_desk_identity";

std::string Url(std::string_view path)
{
    return fmt::format("https://{}/help-desk/{}", Host("helpHost"), path);
}

} // namespace

HelpDeskStandInSession::HelpDeskStandInSession(std::string appId, std::string clientId)
    : _appId(std::move(appId)), _clientId(std::move(clientId))
{
}

void HelpDeskStandInSession::Show(Object& host, Page page)
{
    // The view is kept between calls. While it exists, another Show reopens it on the new page and
    // does not use `host`.
    if (!_view)
        _view = &host.Add<HelpDeskView>(*this, HelpDeskStandIn().ReadTranslations());
    _view->Open(page);
}

bool HelpDeskStandInSession::GoBack()
{
    return _view && _view->GoBack();
}

void HelpDeskStandInSession::GetUpdates(std::function<void(int)> done)
{
    FetchTickets([done = std::move(done)](const std::optional<Json>& answer) {
        const auto isUnread = [](const Json& ticket) { return json::GetBool(ticket, "unread"); };
        // A failed request counts as no unread tickets.
        done(answer ? static_cast<int>(std::ranges::count_if(json::Array(*answer, "tickets"), isUnread)) : 0);
    });
}

void HelpDeskStandInSession::MarkRequestsAsRead()
{
    // The answer is ignored, so a failure goes unnoticed here.
    Send(http::PostForm(Url("read"), {}), [](const auto&) {});
}

void HelpDeskStandInSession::FetchArticles(Done done)
{
    // The category is empty until LimitArticlesTo has been called.
    const std::string query = http::Encode({{"language", device::SystemLanguage()}, {"category", _category}});
    Send(http::Get(Url("articles?" + query)), std::move(done));
}

void HelpDeskStandInSession::FetchTickets(Done done)
{
    // The empty object is an answer and not a failure, so the view shows its "no tickets" line
    // without a retry button. Here `done` runs before this method returns.
    if (secrets::Has(kIdentity))
        Send(http::Get(Url("tickets")), std::move(done));
    else
        done(Json::object());
}

void HelpDeskStandInSession::CreateTicket(const std::string& message, Done done)
{
    http::Fields form{{"name", _defaults.userName},
                      {"subject", _defaults.subject},
                      {"message", message},
                      {"language", device::SystemLanguage()}};
    // A hidden field with the id 7 is sent as "field_7".
    for (const auto& [id, value] : _defaults.hiddenFields)
        form.emplace_back(fmt::format("field_{}", id), value);
    Send(http::PostForm(Url("tickets"), form), [done = std::move(done)](const std::optional<Json>& answer) {
        // An answer without an identity is reported as a failure. The identity is stored before
        // `done` runs, because the view fetches the tickets from there and FetchTickets looks for
        // it.
        const std::optional<std::string> identity = answer ? json::FindString(*answer, "identity") : std::nullopt;
        if (identity)
            secrets::Set(kIdentity, *identity);
        done(identity ? answer : std::nullopt);
    });
}

void HelpDeskStandInSession::Send(http::Request request, Done done)
{
    request.headers.insert(request.headers.end(),
                           {{"X-App-Id", _appId}, {"X-Client-Id", _clientId}, {"X-Identity", secrets::Get(kIdentity)}});
    http::Send(this, std::move(request), [done = std::move(done)](const http::Response& response) {
        // Nothing is passed on both for a failed request and for a body that is not a JSON object.
        done(response ? json::ParseObject(response.body) : std::nullopt);
    });
}

std::unique_ptr<sdk::HelpDeskSession> HelpDeskStandIn::Start(const std::string& appId, const std::string& clientId)
{
    return std::make_unique<HelpDeskStandInSession>(appId, clientId);
}

sdk::HelpDesk::Translations HelpDeskStandIn::ReadTranslations()
{
    const Result<std::string> text = resources::LoadText("Configs/help_desk_translations");
    MyCSV::Table table = MyCSV::DeserializeByRowAndRowName(text ? *text : "");
    // The row "KEY" lists the languages, and the place of the device's language in it selects the
    // column for all other rows. If it holds A, B and C and the device reports C, the column is 2.
    // A language that is not listed falls back to column 0.
    const MyCSV::Row& languages = table["KEY"];
    const auto found = std::ranges::find(languages, device::SystemLanguage());
    const std::size_t column = found == languages.end() ? 0 : found - languages.begin();

    Translations translations;
    for (const auto& [key, texts] : table) {
        // A row too short for the column is left out, and HelpDeskView::Text then shows its key.
        if (column < texts.size())
            translations[key] = texts[column];
    }
    return translations;
}

} // namespace zarnok::standin
