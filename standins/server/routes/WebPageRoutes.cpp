// The publisher's web site, help centre and shop: the files in standins/server/pages, each set into one frame.

#include "standins/server/Files.h"
#include "standins/server/Server.h"

namespace zarnok::server {
namespace {

// The legal documents of each column of the app's web-link table, by its "t" code. The site has them in the app's
// seven languages; Dutch and Japanese players get the English ones, as the app shows them English texts.
struct LegalPages {
    std::string_view code;
    std::string_view language;
    std::string_view terms;
    std::string_view privacy;
};
constexpr LegalPages kLegalPages[] = {
    {"us", "en", "/legals/english-us-terms-of-use/", "/legals/en-pp/"},
    {"uk", "en", "/legals/english-uk-terms-of-use/", "/legals/en-pp/"},
    {"au", "en", "/legals/english-au-terms-of-use/", "/legals/en-pp/"},
    {"ca", "en", "/legals/english-ca-terms-of-use/", "/legals/en-pp/"},
    {"nl", "en", "/legals/english-uk-terms-of-use/", "/legals/en-pp/"},
    {"jp", "en", "/legals/english-uk-terms-of-use/", "/legals/en-pp/"},
    {"de", "de", "/legals/german-terms-of-use/", "/legals/de-pp/"},
    {"es", "es", "/legals/spanish-terms-of-use/", "/legals/es-pp/"},
    {"fr", "fr", "/legals/french-terms-of-use/", "/legals/fr-pp/"},
    {"it", "it", "/legals/italian-terms-of-use/", "/legals/it-pp/"},
    {"pt", "pt", "/legals/portuguese-terms-of-use/", "/legals/pt-pp/"},
    {"ru", "ru", "/legals/russian-terms-of-use/", "/legals/ru-pp/"},
};

/// An unknown code gets the US documents, which the app also shows before it has asked.
const LegalPages& LegalPagesFor(std::string_view code)
{
    const auto* found = std::ranges::find(kLegalPages, code, &LegalPages::code);
    return found == std::end(kLegalPages) ? kLegalPages[0] : *found;
}

struct Page {
    std::string path;
    std::string file;
    std::string language = "en";
};

Reply Serve(const Page& page)
{
    constexpr std::string_view kSlot = "<!-- content -->";
    constexpr std::string_view kLanguage = "lang=\"en\"";
    const std::filesystem::path folder = "standins/server/pages";
    auto frame = ReadSourceFile(folder / "frame.html");
    const auto content = ReadSourceFile(folder / page.file);
    const auto slot = frame ? frame->find(kSlot) : std::string::npos;
    if (!content || slot == std::string::npos)
        return HttpError(404);
    frame->replace(slot, kSlot.size(), *content);
    frame->replace(frame->find(kLanguage), kLanguage.size(), fmt::format("lang=\"{}\"", page.language));
    return {.contentType = "text/html; charset=utf-8", .body = std::move(*frame)};
}

void AddRoutes(Server& server)
{
    std::vector<Page> pages{
        {"/games/zarnok-2/", "news.html"},
        {"/hc/en-us/categories/{category}", "help.html"},
        {"/hc/en/requests/new", "contact.html"},
        {"/collections/zarnok", "shop.html"},
    };
    for (const LegalPages& legal : kLegalPages) {
        const std::string suffix = legal.language == "en" ? "" : fmt::format(".{}", legal.language);
        for (const auto& [path, name] : {std::pair(legal.terms, "terms"), std::pair(legal.privacy, "privacy")})
            if (std::ranges::find(pages, path, &Page::path) == pages.end())
                pages.push_back(
                    {std::string(path), fmt::format("{}{}.html", name, suffix), std::string(legal.language)});
    }
    for (const Page& page : pages)
        server.Route("GET " + page.path, Access::Public, [page](const Request&) { return Serve(page); });

    server.Route("GET /legals/links.json", Access::Public, [&server](const Request& request) {
        const LegalPages& legal = LegalPagesFor(request.Param("t"));
        const auto version = "?v=" + std::to_string(server.IntOption("legalVersion", 1));
        return Document({{"PP", server.Url(legal.privacy) + version}, {"TOU", server.Url(legal.terms) + version}});
    });
}

const RouteGroup group(AddRoutes);

} // namespace
} // namespace zarnok::server
