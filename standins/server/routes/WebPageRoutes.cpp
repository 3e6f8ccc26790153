// The publisher's web site, help centre and shop: the files in standins/server/pages, each set into one frame.

#include "standins/server/Files.h"
#include "standins/server/Server.h"

namespace zarnok::server {
namespace {

constexpr auto kTermsPath = "/legals/english-us-terms-of-use/";
constexpr auto kPrivacyPath = "/legals/en-pp/";

struct Page {
    std::string path;
    std::string file;
};

Reply Serve(const std::string& file)
{
    constexpr std::string_view kSlot = "<!-- content -->";
    const std::filesystem::path folder = "standins/server/pages";
    auto frame = ReadSourceFile(folder / "frame.html");
    const auto content = ReadSourceFile(folder / file);
    const auto slot = frame ? frame->find(kSlot) : std::string::npos;
    if (!content || slot == std::string::npos)
        return HttpError(404);
    return {.contentType = "text/html; charset=utf-8", .body = frame->replace(slot, kSlot.size(), *content)};
}

void AddRoutes(Server& server)
{
    const std::vector<Page> pages{
        {kTermsPath, "terms.html"},
        {kPrivacyPath, "privacy.html"},
        {"/games/zarnok-2/", "news.html"},
        {"/hc/en-us/categories/{category}", "help.html"},
        {"/hc/en/requests/new", "contact.html"},
        {"/collections/zarnok", "shop.html"},
    };
    for (const Page& page : pages)
        server.Route("GET " + page.path, Access::Public, [page](const Request&) { return Serve(page.file); });

    // The pages exist in English only, so every language gets the same links.
    server.Route("GET /legals/links.json", Access::Public, [&server](const Request&) {
        const auto version = "?v=" + std::to_string(server.IntOption("legalVersion", 1));
        return Document({{"PP", server.Url(kPrivacyPath) + version}, {"TOU", server.Url(kTermsPath) + version}});
    });
}

const RouteGroup group(AddRoutes);

} // namespace
} // namespace zarnok::server
