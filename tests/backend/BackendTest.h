#pragma once

#include "backend/CorvaneSDK.h"
#include "frame/config/GameConfigs.h"
#include "platform/device/Device.h"
#include "platform/scene/MainThread.h"
#include "platform/scene/World.h"
#include "standins/sdks/Install.h"
#include "tests/support/Frames.h"
#include "tests/support/TestServer.h"

#include <gmock/gmock.h>

namespace zarnok {

/// Runs frames until every request, and every request that one has led to, is answered.
inline void SettleRequests()
{
    int quietFrames = 0;
    EXPECT_TRUE(RunUntil([&] {
        quietFrames = mainthread::WorkInFlight::Any() ? 0 : quietFrames + 1;
        return quietFrames > 3;
    }));
}

/// The backend client and its server, without the rest of the app.
class BackendTest : public testing::Test {
protected:
    BackendTest()
    {
        device::SetAppInfo({"Zarnok 2", "1.2.3", "test.zarnok"});
        GameConfigs::LoadConfig();
        standin::InstallSdks();
        StartClient();
    }
    ~BackendTest() override { World::Shutdown(); }

    /// A new client on the old data, as at the app's next start.
    void StartClient()
    {
        World::Shutdown();
        client = &World::CreateRoot("CorvaneSDK").Add<CorvaneSDK>();
        SettleRequests();
    }

    TestServer server;
    Ref<CorvaneSDK> client;
};

} // namespace zarnok
