#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zarnok::sdk {

/// Names and values, in the order in which they were added.
using EventParameters = std::vector<std::pair<std::string, std::string>>;

/// The service that tells which campaign brought a player.
class Attribution {
public:
    struct Options {
        std::string developerKey;
        bool disableAdvertisingIdentifiers = true;
        bool anonymizeUser = true;
    };

    virtual ~Attribution() = default;

    virtual void Start(const Options& options) = 0;
    virtual void SendEvent(std::string_view name, const EventParameters& parameters) = 0;
};

} // namespace zarnok::sdk
