#include "standins/sdks/Install.h"

#include "platform/sdk/Sdk.h"
#include "standins/sdks/AdvertisingIdentifierStandIn.h"
#include "standins/sdks/GameServicesStandIn.h"

namespace zarnok::standin {

void InstallSdks()
{
    sdk::Install<sdk::AdvertisingIdentifier>(std::make_unique<AdvertisingIdentifierStandIn>());
    sdk::Install<sdk::GameServices>(std::make_unique<GameServicesStandIn>());
}

} // namespace zarnok::standin
