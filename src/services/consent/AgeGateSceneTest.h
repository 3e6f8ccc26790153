#pragma once

#include "frame/CorvaneMonoSingleton.h"
#include "frame/config/GameConfigs.h"

#include <string>

namespace zarnok {

/// Lets a developer try the consent flow of another region. It forces nothing unless `forceTest` is set.
class AgeGateSceneTest : public CorvaneMonoSingleton<AgeGateSceneTest> {
public:
    bool forceTest = false;
    std::string countrycode;
    /// A limit of 0 is not forced.
    int overAge = 0;
    int underAge = 0;
    GameConfigs::TYPE_COUNTRY_INDEX countryType = GameConfigs::TYPE_COUNTRY_INDEX::gdpr;

    /// Makes the forced values the saved region.
    void ForceResetCountry() const;
};

} // namespace zarnok
