#pragma once

namespace zarnok {

/// What a player of a given age may use.
class AgeGatePolicy {
public:
    static constexpr int REQUIRED_AGE = 4;
    static constexpr int MAXIMUM_AGE = 200;
    static constexpr int ADS_AGE = 13;
    static constexpr int PUSHNOTIFICATIONS_AGE = 13;
    static constexpr int SOCIALNETWORKS_AGE = 13;
    static constexpr int STANDARD_AGE = 13;
    static constexpr int EMAIL_COLLECTION_AGE = 13;

    // The limits of the region in which consent was given.
    static int RESTRICTED_AGE_UNDERAGE();
    static int RESTRICTED_AGE_OVERAGE();

    static bool IsSocialNetworksAvailable();
    static void SetIsSocialNetworksAvailable(bool available);
    static bool IsAdsAvailable();
    static void SetIsAdsAvailable(bool available);

    /// Also applies the policy for a valid age.
    static bool IsValidAge(int age);
    /// -1, an age not yet given, restricts nothing.
    static void SetUserPolicyByAge(int age);
};

} // namespace zarnok
