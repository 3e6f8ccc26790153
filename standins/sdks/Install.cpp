#include "standins/sdks/Install.h"

#include "platform/sdk/Sdk.h"
#include "standins/sdks/AdvertisingIdentifierStandIn.h"
#include "standins/sdks/CustomerDataStandIn.h"
#include "standins/sdks/GameServicesStandIn.h"
#include "standins/sdks/HelpDeskStandIn.h"
#include "standins/sdks/ServiceStandIns.h"

namespace zarnok::standin {

void InstallSdks()
{
    sdk::Install<sdk::AdvertisingIdentifier>(std::make_unique<AdvertisingIdentifierStandIn>());
    sdk::Install<sdk::CustomerData>(std::make_unique<CustomerDataStandIn>());
    sdk::Install<sdk::HelpDesk>(std::make_unique<HelpDeskStandIn>());
    sdk::Install<sdk::GameServices>(std::make_unique<GameServicesStandIn>());
    InstallServiceStandIns();
}

} // namespace zarnok::standin
