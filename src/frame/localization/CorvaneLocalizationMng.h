#pragma once

#include "frame/CorvaneMonoSingleton.h"

#include <map>
#include <string>
#include <string_view>

namespace zarnok {

/// A JSON table of records that each hold an "ID" and one field for each language.
class Localization {
public:
    /// Takes the records from the array `keydata` of the document `data`.
    void LoadData(std::string_view keydata, std::string_view data);
    /// The empty text for an unknown key. Without `language`, in the system's language.
    std::string GetString(std::string_view key, std::string_view language = {}) const;

private:
    using Record = std::map<std::string, std::string, std::less<>>;
    std::map<std::string, Record, std::less<>> _records;
};

/// Holds the legal-text table, "Configs/legal_texts".
class CorvaneLocalizationMng final : public CorvaneMonoSingleton<CorvaneLocalizationMng> {
public:
    static constexpr std::string_view keyLocalize = "corvane";

    const Localization& Localize() const { return _localization; }
    /// The empty text for an unknown key, and for every key until the manager exists.
    static std::string GetDirectString(std::string_view key, std::string_view language = {});

private:
    void Awake() override;

    Localization _localization;
};

} // namespace zarnok
