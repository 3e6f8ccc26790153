/*
 * Turns the legal-text document into a map from ID to language to text, and looks texts up in it.
 * The manager loads the map once in `Awake`; a failed read logs a warning and leaves it empty.
 */
#include "frame/localization/CorvaneLocalizationMng.h"

#include "frame/localization/Languages.h"
#include "platform/Log.h"
#include "platform/codec/Json.h"
#include "platform/storage/Resources.h"

namespace zarnok {

void Localization::LoadData(std::string_view keydata, std::string_view data)
{
    // A new load replaces the old table, even if the new data does not parse.
    _records.clear();
    const Json document = json::Parse(data).value_or(Json());
    for (const Json& entry : json::Array(document, keydata)) {
        const std::optional<std::string> id = json::FindString(entry, "ID");
        if (!id)
            continue;
        Record record;
        // Every field is kept as if it were a language, "ID" included; a value that gives no text
        // becomes empty.
        for (const auto& [language, text] : entry.items())
            record[language] = json::AsString(text).value_or("");
        // With a repeated ID the last record wins.
        _records[*id] = std::move(record);
    }
}

std::string Localization::GetString(std::string_view key, std::string_view language) const
{
    const auto record = _records.find(key);
    if (record == _records.end())
        return {};
    const auto text = record->second.find(language.empty() ? DetectLanguage().legalName : language);
    // A record that lacks the language gives the empty text, with no fallback to English.
    return text == record->second.end() ? "" : text->second;
}

std::string CorvaneLocalizationMng::GetDirectString(std::string_view key, std::string_view language)
{
    return instance() ? instance()->Localize().GetString(key, language) : "";
}

void CorvaneLocalizationMng::Awake()
{
    CorvaneMonoSingleton::Awake();
    if (const Result<std::string> text = resources::LoadText("Configs/legal_texts"))
        _localization.LoadData(keyLocalize, *text);
    else
        Warn("{}", text.error().message);
}

} // namespace zarnok
