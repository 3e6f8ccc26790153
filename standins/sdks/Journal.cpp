#include "standins/sdks/Journal.h"

#include "platform/Log.h"
#include "platform/storage/Files.h"

namespace zarnok::standin {

Journal::Journal(std::string_view service) : _file(files::DataFolder() / "sdk" / fmt::format("{}.jsonl", service)) {}

void Journal::Write(std::string_view call, const nlohmann::ordered_json& details) const
{
    nlohmann::ordered_json line{{"call", call}};
    line.update(details);
    const std::string text = line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + '\n';
    if (Status written = files::Append(_file, text); !written)
        Warn("{}", written.error().message);
}

} // namespace zarnok::standin
