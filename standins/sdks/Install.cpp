#include "standins/sdks/Install.h"

#include "platform/sdk/Sdk.h"
#include "standins/sdks/AdvertisingIdentifierStandIn.h"
#include "standins/sdks/GameServicesStandIn.h"
#include "standins/sdks/ServiceStandIns.h"

namespace zarnok::standin {

void InstallSdks()
{
    sdk::Install<sdk::AdvertisingIdentifier>(std::make_unique<AdvertisingIdentifierStandIn>());
    sdk::Install<sdk::GameServices>(std::make_unique<GameServicesStandIn>());
    InstallServiceStandIns();
}

} // namespace zarnok::standin
