/*
 * Turns an age into two stored switches, one for social networks and one for ads, which the
 * getters read back later. The regional age limits come from the saved configuration instead.
 */
#include "services/consent/AgeGatePolicy.h"

#include "frame/config/GameConfigs.h"
#include "platform/storage/Prefs.h"

namespace zarnok {
namespace {

constexpr auto kSocialNetworksKey = "key_socialnetworks_available";
constexpr auto kAdsKey = "key_ads_available";

} // namespace

int AgeGatePolicy::RESTRICTED_AGE_UNDERAGE()
{
    return GameConfigs::SavedLimitUnderAge();
}

int AgeGatePolicy::RESTRICTED_AGE_OVERAGE()
{
    return GameConfigs::SavedLimitOverAge();
}

bool AgeGatePolicy::IsSocialNetworksAvailable()
{
    return prefs::GetInt(kSocialNetworksKey, 0) > 0;
}

void AgeGatePolicy::SetIsSocialNetworksAvailable(bool available)
{
    prefs::SetBool(kSocialNetworksKey, available);
}

bool AgeGatePolicy::IsAdsAvailable()
{
    // Ads count as available until a policy is stored, whereas social networks default to
    // unavailable.
    return prefs::GetInt(kAdsKey, 1) > 0;
}

void AgeGatePolicy::SetIsAdsAvailable(bool available)
{
    prefs::SetBool(kAdsKey, available);
}

bool AgeGatePolicy::IsValidAge(int age)
{
    // Only the upper bound is checked: 200 passes, while 201 is refused and leaves the stored
    // switches alone.
    if (age > MAXIMUM_AGE)
        return false;
    SetUserPolicyByAge(age);
    return true;
}

void AgeGatePolicy::SetUserPolicyByAge(int age)
{
    const bool unknown = age == -1;
    // An age of 12 turns both off, 13 turns both on, and so does -1.
    SetIsSocialNetworksAvailable(unknown || age >= SOCIALNETWORKS_AGE);
    SetIsAdsAvailable(unknown || age >= ADS_AGE);
}

} // namespace zarnok
