#pragma once

#include <functional>
#include <string>

namespace zarnok::sdk {

/// The identifier under which advertisers know this device.
class AdvertisingIdentifier {
public:
    virtual ~AdvertisingIdentifier() = default;

    /// The identifier is empty when the device gives none.
    virtual void Request(std::function<void(std::string)> done) = 0;
};

} // namespace zarnok::sdk
