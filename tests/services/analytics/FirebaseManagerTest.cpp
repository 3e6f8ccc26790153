/*
 * Checks that Firebase start-up waits for consent, that push topics are sent as differences from
 * what is already subscribed, and that the token depends on the notification setting. The topic
 * tests share a pattern: make a request, then call TopicChanges, which lets it take effect and
 * returns the calls added to the push journal since its last use.
 */
#include "tests/services/ServicesFixture.h"

namespace zarnok {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class FirebaseManagerTest : public ServicesFixture {
protected:
    /// The changes of topic that the last request brought about, such as "subscribe Zarnok_2".
    std::vector<std::string> TopicChanges()
    {
        RunSeconds(1.1f);
        std::vector<std::string> changes;
        // Entries without a topic, such as those about the token, are left out but still counted,
        // so _seen ends at the journal's length and no entry is looked at twice.
        for (const auto calls = SdkCalls("push"); _seen < calls.size(); ++_seen)
            if (const Json& call = calls[_seen]; call.contains("topic"))
                changes.push_back(json::GetString(call, "call") + " " + json::GetString(call, "topic"));
        return changes;
    }

private:
    std::size_t _seen = 0;
};

TEST_F(FirebaseManagerTest, CollectionWaitsForConsent)
{
    GameConfigs::SetConsentAccepted(false);
    firebase.CheckDepencies();
    RunFrames(5);
    EXPECT_THAT(SdkCalls("analytics", "enableCollection"), IsEmpty());
    EXPECT_THAT(SdkCalls("push"), IsEmpty());

    // Consent may come after the check was asked for: the start then goes on without another
    // CheckDepencies.
    GameConfigs::SetConsentAccepted(true);
    RunFrames(3);
    EXPECT_TRUE(firebase.isFBinit());
    EXPECT_NE(firebase.token(), "");
}

TEST_F(FirebaseManagerTest, TopicsAreSentOnlyWhenTheyChange)
{
    firebase.SubscribeTopics();
    EXPECT_THAT(TopicChanges(), ElementsAre("subscribe Zarnok_2", "subscribe App_Version_Android_105"));
    firebase.SubscribeTopics();
    EXPECT_THAT(TopicChanges(), IsEmpty());

    // The version without its dots ends the topic name, so 1.0.5 gave 105 and 1.0.6 gives 106. The
    // game's own topic is unchanged and not sent again.
    device::SetAppInfo({"Zarnok 2", "1.0.6", "test.zarnok"});
    firebase.SubscribeTopics();
    EXPECT_THAT(TopicChanges(),
                ElementsAre("unsubscribe App_Version_Android_105", "subscribe App_Version_Android_106"));
}

TEST_F(FirebaseManagerTest, SwitchingOffAndOnSubscribesAgain)
{
    FirebaseManager::SubscribeAge(13);
    FirebaseManager::SubscribeGameAlias();
    firebase.UnsubscribeAll();
    EXPECT_THAT(TopicChanges(), ElementsAre("subscribe Equal_Or_Greater_Than_13", "subscribe Zarnok_2",
                                            "unsubscribe Equal_Or_Greater_Than_13", "unsubscribe Zarnok_2"));
    // UnsubscribeAll must also forget what was subscribed, or Zarnok_2 would count as unchanged
    // and be left out.
    firebase.SubscribeTopics();
    EXPECT_THAT(TopicChanges(), ElementsAre("subscribe Zarnok_2", "subscribe App_Version_Android_105"));
}

TEST_F(FirebaseManagerTest, TheTokenIsWithheldButKeptWhileNotificationsAreOff)
{
    NotificationManager::SetIsUserAllowNotification(false);
    StartServices();
    firebase.SubscribeTopics();
    EXPECT_THAT(TopicChanges(), IsEmpty());
    EXPECT_EQ(firebase.token(), "");

    // SetToken after ClearToken yields a token although the test never switches notifications back
    // on.
    firebase.ClearToken();
    firebase.SetToken();
    EXPECT_THAT(firebase.token(), testing::StartsWith("stand-in-"));
}

} // namespace
} // namespace zarnok
