#include "standins/sdks/Install.h"

#include "platform/sdk/Sdk.h"
#include "standins/sdks/GameServicesStandIn.h"

namespace zarnok::standin {

void InstallSdks()
{
    sdk::Install<GameServices>(std::make_unique<GameServicesStandIn>());
}

} // namespace zarnok::standin
