/*
 * Checks that EventManager keeps listeners by name and owner, calls them in the order they were
 * added, and tolerates calls made before it exists.
 */
#include "frame/EventManager.h"

#include "platform/scene/World.h"

#include <gmock/gmock.h>

namespace zarnok {
namespace {

TEST(EventManager, CallsTheListenersOfOneNameInOrder)
{
    const Tracked first;
    const Tracked second;
    std::string heard;
    EventManager::TriggerEvent("ChangeFilter");
    EventManager::StopListening("ChangeFilter", &first);

    World::CreateRoot("Events").Add<EventManager>();
    EventManager::StartListening("ChangeFilter", &first, [&] { heard += '1'; });
    EventManager::StartListening("ChangeFilter", &second, [&] { heard += '2'; });
    EventManager::StartListening("Other", &first, [&] { heard += 'x'; });
    EventManager::TriggerEvent("ChangeFilter");
    EventManager::StopListening("ChangeFilter", &first);
    EventManager::StopListening("Unknown", &second);
    EventManager::TriggerEvent("ChangeFilter");

    // The first trigger adds 1 and 2, the second just 2. An x would mean that names were mixed up.
    EXPECT_EQ(heard, "122");
}

} // namespace
} // namespace zarnok
