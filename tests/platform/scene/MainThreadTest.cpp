/*
 * Posts work from a second thread and runs it here: each RunPosted call takes what is already
 * queued, in order, and leaves what that work posts to the next call.
 */
#include "platform/scene/MainThread.h"

#include <gmock/gmock.h>

#include <thread>

namespace zarnok {
namespace {

TEST(MainThread, RunsPostedWorkInOrderAndWhatThatPostsOneFrameLater)
{
    std::vector<int> ran;
    std::thread([&] {
        mainthread::Post([&] {
            ran.push_back(1);
            mainthread::Post([&] { ran.push_back(3); });
        });
        // Joining first ensures that both jobs are queued before RunPosted.
        mainthread::Post([&] { ran.push_back(2); });
    }).join();

    mainthread::RunPosted();
    EXPECT_THAT(ran, testing::ElementsAre(1, 2));
    mainthread::RunPosted();
    EXPECT_THAT(ran, testing::ElementsAre(1, 2, 3));
}

} // namespace
} // namespace zarnok
