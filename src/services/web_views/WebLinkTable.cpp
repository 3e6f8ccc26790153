/*
 * Finds the address for a key in a table, choosing the cell by the device's language and country.
 * GetURL goes from the row to the column, and gives a warning and the caller's default if either
 * is missing. The site addresses are put together from host settings, and the main one also fills
 * "{site}" in the cells.
 */
#include "services/web_views/WebLinkTable.h"

#include "frame/config/Hosts.h"
#include "platform/Log.h"
#include "platform/codec/Strings.h"
#include "platform/device/Device.h"
#include "platform/storage/Resources.h"

namespace zarnok {
namespace {

// Languages are lower case and regions upper case, so one list holds both.
constexpr std::array<std::string_view, 12> kColumns{"GB", "US", "AU", "es", "fr", "de",
                                                    "it", "nl", "CA", "ja", "pt", "ru"};

std::string OnHost(std::string_view setting, std::string_view path)
{
    return fmt::format("https://{}{}", Host(setting), path);
}

} // namespace

const WebLinkTable& WebLinkTable::DictURL()
{
    static const WebLinkTable shipped = [] {
        const auto csv = resources::LoadText("Configs/URL");
        return WebLinkTable(csv ? *csv : "");
    }();
    return shipped;
}

std::size_t WebLinkTable::LanguageIndex(std::string_view language, std::string_view region)
{
    // The language goes first: "fr" in "CA" gives 4, the French column. "en" is no column, so in
    // "CA" the region decides and gives 8.
    for (const std::string_view name : {language, region})
        if (const auto* column = std::ranges::find(kColumns, name); column != kColumns.end())
            return column - kColumns.begin();
    // Nothing matched: English elsewhere, such as "en" in "IE", takes the "GB" column, and other
    // languages, such as "sv" in "SE", take "US".
    return language == "en" ? 0 : 1;
}

std::string WebLinkTable::GetURL(const std::string& key, std::string defaultURL) const
{
    const auto row = _rows.find(key);
    if (row == _rows.end()) {
        Warn("ERROR - NO URL FOUND FOR KEY {0}", key);
        return defaultURL;
    }
    const std::size_t column = LanguageIndex(device::SystemLanguage(), device::Country());
    // The columns are fixed in the code but the row's length comes from the table: a row of nine
    // cells has none at index 9, "ja".
    if (column >= row->second.size()) {
        Warn("ERROR - NO URL FOUND FOR KEY {0} language {1} with error {2}", key, column, "the row is too short");
        return defaultURL;
    }
    return strings::ReplaceAll(row->second[column], "{site}", OnMainSite(""));
}

std::string WebLinkTable::OnMainSite(std::string_view path)
{
    return OnHost("siteHost", path);
}

std::string WebLinkTable::OnHelpCentre(std::string_view path)
{
    return OnHost("helpHost", path);
}

std::string WebLinkTable::OnShop(std::string_view path)
{
    return OnHost("shopHost", path);
}

} // namespace zarnok
