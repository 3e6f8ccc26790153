/*
 * Reports the ad choice as not offered and shows no consent.
 */
#include "backend/AccountManager.h"
#include "menus/settings/DialogSettings.h"

namespace zarnok {

bool DialogSettings::OffersAdChoice()
{
    return false; // TODO(#7)
}

void DialogSettings::showAdvertisingConsent() {}

} // namespace zarnok
