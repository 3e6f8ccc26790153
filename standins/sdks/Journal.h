#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string_view>

namespace zarnok::standin {

/// What would have left the device for one service: a line of JSON for each call, in "sdk/SERVICE.jsonl" in the data
/// folder. The file does not exist until the service has been called.
class Journal {
public:
    explicit Journal(std::string_view service);

    /// Appends {"call": call} followed by the members of `details`.
    void Write(std::string_view call, const nlohmann::ordered_json& details = nlohmann::ordered_json::object()) const;

private:
    std::filesystem::path _file;
};

} // namespace zarnok::standin
