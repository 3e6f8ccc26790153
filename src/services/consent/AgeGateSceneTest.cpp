/*
 * Overwrites the saved region with the forced values, so that code reading the saved one follows
 * them.
 */
#include "services/consent/AgeGateSceneTest.h"

namespace zarnok {

void AgeGateSceneTest::ForceResetCountry() const
{
    if (!forceTest)
        return;
    // The region type needs both limits, while either limit can be forced alone.
    if (overAge != 0 && underAge != 0)
        GameConfigs::SetSavedCountryType(countryType);
    GameConfigs::SetSavedCountryCode(GameConfigs::CountryCode());
    if (overAge != 0)
        GameConfigs::SetSavedLimitOverAge(overAge);
    if (underAge != 0)
        GameConfigs::SetSavedLimitUnderAge(underAge);
}

} // namespace zarnok
