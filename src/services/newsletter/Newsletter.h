#pragma once

#include "platform/codec/Json.h"

#include <map>

namespace zarnok {

/// What the customer-data platform learns about a new reader: the "user_attributes" of the sign-up template.
class MParticleUserAttributes {
public:
    /// Members that are no attribute are dropped, and missing ones are empty or false.
    explicit MParticleUserAttributes(const Json& userAttributes);

    /// Flags read "True" or "False".
    const std::map<std::string, std::string>& ToDictionary() const { return _values; }

private:
    std::map<std::string, std::string> _values;
};

namespace newsletter {

/// Starts the customer-data platform with the settings "customerDataKey" and "customerDataSecret".
void StartCustomerData();

} // namespace newsletter
} // namespace zarnok
