/*
 * Builds the web addresses that the manager hands out and refreshes the two legal ones from a
 * downloaded JSON object. Some addresses are looked up in the `WebLinkTable` dictionary by title,
 * with an address made here passed along; others are built here outright. The two legal getters
 * read the members that `LoadLink` fills and give a built-in page while those are empty, so they
 * can be called before any reply has come.
 */
#include "platform/codec/Json.h"
#include "platform/codec/Strings.h"
#include "platform/device/Device.h"
#include "platform/device/Settings.h"
#include "platform/net/Http.h"
#include "services/web_views/WebLinkTable.h"
#include "services/web_views/WebviewManager.h"

namespace zarnok {
namespace {

// Lower case first, then hyphens for spaces: "Space Duel 2" becomes "space-duel-2". Other
// characters go into the address as they are.
std::string Slug()
{
    return strings::ReplaceAll(strings::ToLower(device::App().productName), " ", "-");
}

std::string SiteQuery(std::string_view query)
{
    return WebLinkTable::OnMainSite(fmt::format("/wp-admin/admin-ajax.php?{}", query));
}

} // namespace

void WebviewManager::LoadLink(Action onDone, Action onError)
{
    // The callbacks are moved into the handler, which owns them from here on, since `LoadLink`
    // itself keeps nothing.
    const auto received = [this, onDone = std::move(onDone),
                           onError = std::move(onError)](const http::Response& reply) {
        const auto links = reply ? json::ParseObject(reply.body) : std::nullopt;
        if (links) {
            // The present link is passed as the default, so that an object without this key need
            // not wipe one received earlier.
            mLinkPrivacyPolicy = json::GetString(*links, "PP", mLinkPrivacyPolicy);
            mLinkTermsOfService = json::GetString(*links, "TOU", mLinkTermsOfService);
        }
        // One of the two is chosen: a failed reply and a body that is no JSON object both lead to
        // `onError`. An empty callback is skipped.
        if (const Action& outcome = links ? onDone : onError)
            outcome();
    };
    http::Send(this, http::Get(WebLinkTable::DictURL().GetURL("Legals", "")), received);
}

std::string WebviewManager::LinkTermsOfService() const
{
    return mLinkTermsOfService.empty() ? WebLinkTable::OnMainSite("/legals/english-us-terms-of-use/")
                                       : mLinkTermsOfService;
}

std::string WebviewManager::LinkPrivacyPolicy() const
{
    return mLinkPrivacyPolicy.empty() ? WebLinkTable::OnMainSite("/legals/en-pp/") : mLinkPrivacyPolicy;
}

std::string WebviewManager::LinkCheckNews()
{
    return WebLinkTable::DictURL().GetURL("New Articles Check", SiteQuery("action=latestarticle&t=us&game=" + Slug()));
}

std::string WebviewManager::LinkNews()
{
    return WebLinkTable::DictURL().GetURL("Social Feed", WebLinkTable::OnMainSite("/games/" + Slug() + "/?t=us"));
}

std::string WebviewManager::LinkLegalFeedIndex()
{
    return WebLinkTable::DictURL().GetURL("Legal Feed Index File for this game (json)",
                                          SiteQuery("action=legals2-version&game=corvane-ombrel-wrapper"));
}

std::string WebviewManager::LinkCountryRegulationIndex()
{
    return SiteQuery("action=agegate&game=corvane-ombrel-wrapper");
}

std::string WebviewManager::LinkContact()
{
    return WebLinkTable::OnHelpCentre("/hc/en/requests/new");
}

std::string WebviewManager::LinkFAQ()
{
    return WebLinkTable::OnHelpCentre("/hc/en-us/categories/" + settings::GetString("faqCategory", "1-Classic-Games"));
}

std::string WebviewManager::LinkKolmarShop()
{
    // These fields go behind the '#', into the fragment, which a browser does not send with its
    // request.
    const http::Fields campaign{
        {"utm_source", Slug()}, {"utm_medium", "app"}, {"utm_campaign", "shop"}, {"utm_content", "settings"}};
    return WebLinkTable::OnShop("/collections/zarnok#" + http::Encode(campaign));
}

} // namespace zarnok
