#include "standins/sdks/Journal.h"

#include "platform/Log.h"
#include "platform/storage/Files.h"

#include <fstream>

namespace zarnok::standin {

Journal::Journal(std::string_view service) : _file(files::DataFolder() / "sdk" / fmt::format("{}.jsonl", service)) {}

void Journal::Write(std::string_view call, const nlohmann::ordered_json& details) const
{
    nlohmann::ordered_json line{{"call", call}};
    line.update(details);
    const Status folder = files::CreateFolder(_file.parent_path());
    std::ofstream file(_file, std::ios::app);
    file << line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n' << std::flush;
    if (!folder || !file)
        Warn("cannot write {}", _file.string());
}

} // namespace zarnok::standin
