/*
 * Reads back the journal of a service, one JSON object a line, from the "sdk" folder of the app's
 * data, whole or cut down to one member.
 */
#include "tests/support/SdkJournal.h"

#include "platform/storage/Files.h"

#include <fstream>

namespace zarnok {

std::vector<Json> SdkCalls(std::string_view service, std::string_view call)
{
    std::vector<Json> calls;
    // A journal that does not exist opens as a failed stream, so the loop ends at once and the
    // result is empty.
    std::ifstream file(files::DataFolder() / "sdk" / fmt::format("{}.jsonl", service));
    for (std::string line; std::getline(file, line);)
        if (Json entry = Json::parse(line); call.empty() || json::GetString(entry, "call") == call)
            calls.push_back(std::move(entry));
    return calls;
}

std::vector<std::string> SdkValues(std::string_view service, std::string_view call, std::string_view member)
{
    std::vector<std::string> values;
    for (const Json& entry : SdkCalls(service, call))
        values.push_back(json::GetString(entry, member));
    return values;
}

} // namespace zarnok
