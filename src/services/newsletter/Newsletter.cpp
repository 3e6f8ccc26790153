/*
 * Turns the filled sign-up template into a flat table of texts for the customer-data platform, and
 * starts that platform's SDK. The table is built from fixed lists of keys, so it has the same keys
 * whatever the template contains. A new attribute therefore needs an entry in these lists as well
 * as in the template.
 */
#include "services/newsletter/Newsletter.h"

#include "platform/device/Settings.h"
#include "platform/sdk/CustomerData.h"
#include "platform/sdk/Sdk.h"

namespace zarnok {
namespace {

// These are copied as text, while the consent topics below become flags.
constexpr const char* kTexts[] = {"acquisition_source", "kolmar_source", "dob", "country", "language", "platforms"};

/// The publisher's own promotions and its product lines; each has a flag "consent_NAME".
constexpr const char* kConsentTopics[] = {"publisher_promotions",
                                          "zarnok",
                                          "comet_courier",
                                          "turbo_heron",
                                          "deep_lantern",
                                          "pogo_peaks",
                                          "arcade_classics",
                                          "console_classics",
                                          "handheld_classics",
                                          "fighting_games",
                                          "racing_games",
                                          "platform_games",
                                          "puzzle_games",
                                          "role_playing_games",
                                          "shooting_games",
                                          "sports_games",
                                          "strategy_games",
                                          "rhythm_games",
                                          "simulation_games",
                                          "adventure_games",
                                          "soundtracks",
                                          "merchandise",
                                          "events",
                                          "tournaments",
                                          "beta_tests",
                                          "surveys"};

} // namespace

MParticleUserAttributes::MParticleUserAttributes(const Json& userAttributes)
{
    // A flag that the template lacks is stored as "False" and not left out, so a consent that was
    // never mentioned is recorded as not given.
    const auto readFlag = [&](const std::string& key) {
        _values[key] = json::GetBool(userAttributes, key) ? "True" : "False";
    };
    for (const char* key : kTexts)
        _values[key] = json::GetString(userAttributes, key);
    // The topic "events" is read from "consent_events" and stored under the same key, so renaming
    // a topic changes both what is read and what is sent.
    for (const char* topic : kConsentTopics)
        readFlag(std::string("consent_") + topic);
    readFlag("unsubscribed");
}

void newsletter::StartCustomerData()
{
#ifdef NDEBUG
    // Builds with NDEBUG defined report to the production environment and the others to the
    // development one. The key and the secret come from the same settings in both cases.
    constexpr auto kEnvironment = sdk::CustomerData::Environment::Production;
#else
    constexpr auto kEnvironment = sdk::CustomerData::Environment::Development;
#endif
    sdk::Get<sdk::CustomerData>().Start(settings::GetString("customerDataKey"),
                                        settings::GetString("customerDataSecret"), kEnvironment);
}

} // namespace zarnok
