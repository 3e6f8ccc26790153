#pragma once

#include "platform/sdk/AdvertisingIdentifier.h"

namespace zarnok::standin {

/// A random identifier that stays with the data folder.
class AdvertisingIdentifierStandIn final : public sdk::AdvertisingIdentifier {
public:
    void Request(std::function<void(std::string)> done) override;
};

} // namespace zarnok::standin
