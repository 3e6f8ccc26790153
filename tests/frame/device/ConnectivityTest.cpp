#include "frame/device/MyInternetChecking.h"
#include "frame/device/NetworkManager.h"
#include "platform/device/Settings.h"
#include "platform/scene/World.h"
#include "tests/support/Frames.h"

#include <gmock/gmock.h>

namespace zarnok {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Connectivity : public testing::Test {
protected:
    static void SetResolvers(std::vector<std::string> global, std::vector<std::string> local)
    {
        settings::Merge({{"globalDns", global}, {"localDns", local}});
    }

    NetworkManager& network = World::CreateRoot("Network").Add<NetworkManager>();
    std::vector<bool> answers;
    const std::function<void(bool)> record = [this](bool answer) { answers.push_back(answer); };
};

TEST_F(Connectivity, OneAnsweringResolverIsEnough)
{
    SetResolvers({"nowhere", "127.0.0.1"}, {"nowhere"});
    network.CheckConnection(record);
    // Time enough for the failing resolvers to finish too; they must not add a second answer.
    RunSeconds(6);

    EXPECT_THAT(answers, ElementsAre(true));
}

TEST_F(Connectivity, WithoutAnAnswerTheCheckFailsAtItsDeadline)
{
    SetResolvers({"nowhere"}, {});
    network.CheckConnection(record, 2.5f);
    // Just short of the 2.5 second deadline. The next step reaches 2.6, past it.
    RunSeconds(2.4f);
    EXPECT_THAT(answers, IsEmpty());

    RunSeconds(0.2f);
    EXPECT_THAT(answers, ElementsAre(false));
}

TEST_F(Connectivity, FlightModeAndARetryAreAnsweredAtOnce)
{
    // No callback is set yet, so this retry adds no answer.
    network.OnConnectionRetry();
    network.onRetryCallback = record;
    network.OnConnectionRetry();
    device::SetReachable(false);
    network.CheckConnection(record);

    // No time has been run, so both answers came within the calls themselves.
    EXPECT_THAT(answers, ElementsAre(false, false));
}

TEST_F(Connectivity, ThePeriodicCheckAlternatesBetweenTheListsUntilOneAnswers)
{
    SetResolvers({"nowhere", "127.0.0.1"}, {"nowhere"});
    MyInternetChecking& checking = MyInternetChecking::Instance();
    checking.SetFrequency(MyInternetChecking::EFrequency::Always, record);

    // Each of the two failures costs its second and a third of another.
    RunSeconds(2.5f);
    EXPECT_FALSE(checking.IsConnecting());
    RunSeconds(0.5f);
    EXPECT_TRUE(checking.IsConnecting());
    // Two failures in a row are reported as a single false.
    EXPECT_THAT(answers, ElementsAre(false));

    checking.SetFrequency(MyInternetChecking::EFrequency::Never);
    EXPECT_FALSE(checking.IsConnecting());
}

} // namespace
} // namespace zarnok
