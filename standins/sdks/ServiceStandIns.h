#pragma once

namespace zarnok::standin {

/// Puts stand-ins behind analytics, push, attribution, local notifications and the ad network. Each keeps a `Journal`.
///
/// Settings make them misbehave: "analyticsStandIn": "unavailable"; "notificationsStandIn": "denied"; "adsStandIn":
/// "unavailable" (it does not start), "fail" or "timeout" (its shows do).
void InstallServiceStandIns();

} // namespace zarnok::standin
