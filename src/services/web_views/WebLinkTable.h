#pragma once

#include "frame/localization/MyCSV.h"

#include <string>
#include <string_view>

namespace zarnok {

/// The table "Configs/URL": a row for each link, a column for each language or English-speaking country.
/// In a cell, "{site}" stands for the address of the publisher's web site, which is a setting.
class WebLinkTable {
public:
    /// The table that ships with the app, read on first use.
    static const WebLinkTable& DictURL();
    explicit WebLinkTable(std::string_view csv) : _rows(MyCSV::DeserializeByRowAndRowName(csv)) {}

    /// `language` is two lower-case letters and `region` two upper-case ones.
    static std::size_t LanguageIndex(std::string_view language, std::string_view region);

    /// The row's cell for this device, or `defaultURL` when there is none.
    std::string GetURL(const std::string& key, std::string defaultURL) const;

    // Addresses on the publisher's three sites.
    static std::string OnMainSite(std::string_view path);
    static std::string OnHelpCentre(std::string_view path);
    static std::string OnShop(std::string_view path);

private:
    MyCSV::Table _rows;
};

} // namespace zarnok
