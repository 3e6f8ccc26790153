/*
 * Exercises the older helpers: bit fields, seeded random numbers, events, object pools, a
 * following camera, and the manager of panels, popups and overlays. The pool and the manager are
 * single instances shared by the tests of the process. Most cases work on the objects directly,
 * while the popup case starts the app and taps its way through by script.
 */
#include "frame/utility/legacy/MyBitSet.h"
#include "frame/utility/legacy/MyCameraFollow2D.h"
#include "frame/utility/legacy/MyEventEmitter.h"
#include "frame/utility/legacy/MyPoolManager.h"
#include "frame/utility/legacy/MyRandom.h"
#include "frame/utility/legacy/ObjectTemplates.h"
#include "frame/utility/legacy/vexo/MyVexoDialogs.h"
#include "frame/utility/legacy/vexo/MyVexoManager.h"
#include "platform/scene/World.h"
#include "tests/support/TestApp.h"

#include <deque>

namespace zarnok {
namespace {

using Ids = MyVexoIds;

TEST(MyBitSet, ReadsAndWritesFields)
{
    MyBitSet16 bits;
    // Both bit indices are inclusive: 9 shifted up by 4 is 144, or 0x90. Setting bit 15 adds
    // 0x8000, which gives the 0x8090 read below.
    ASSERT_TRUE(bits.SetValueOfBits(4, 7, 9));
    EXPECT_EQ(bits.Value, 144);
    ASSERT_TRUE(bits.SetValueOfBit(15, true));
    EXPECT_EQ(*bits.GetValueOfBits(4, 7), 9);
    EXPECT_EQ(*bits.GetValueOfBits(0, 15), 0x8090);
    EXPECT_FALSE(*bits.GetValueOfBit(5));
    EXPECT_EQ(*MyBitSet32{0xFFFFFFFF}.GetValueOfBits(0, 31), 0xFFFFFFFF);
    EXPECT_EQ(MyBitSet8().SetValueOfBit(8, true).error().message, "[MyBitSet8] Index out of range.");
}

TEST(MyBitSet, ARefusedFieldChangesNothing)
{
    const struct {
        std::uint8_t from, to, value;
        const char* error;
    } cases[] = {
        {4, 7, 16, "[MyBitSet16] Value out of range."},
        {3, 3, 1, "[MyBitSet16] Number of bits less than or equals 1"},
        {0, 15, 1, "[MyBitSet16] Number of bits greater than or equals 16"},
        {14, 17, 1, "[MyBitSet16] Index out of range."},
        {254, 1, 1, "[MyBitSet16] Index out of range."},
    };
    for (const auto& [from, to, value, error] : cases) {
        // Starting with all bits set reveals a field that was cleared before its value was
        // refused.
        MyBitSet16 bits{0xFFFF};
        EXPECT_EQ(bits.SetValueOfBits(from, to, value).error().message, error);
        EXPECT_EQ(bits.Value, 0xFFFF) << error;
    }
}

TEST(MyRandom, KeepsItsSequenceAndItsRanges)
{
    MyRandom::SetSeed(0);
    // Exact values after a fixed seed pin the generator itself, so another algorithm would fail
    // here even if it kept to the ranges.
    EXPECT_FLOAT_EQ(MyRandom::Value01(), 0.0013f);
    EXPECT_EQ(MyRandom::Range(0, 10), 2);

    for (int i = 0; i < 100; ++i) {
        // Reversed bounds aren't swapped: the results start at the first bound and span the
        // distance of 5, so 10 to 14.
        EXPECT_THAT(MyRandom::Range(10, 5), testing::AllOf(testing::Ge(10), testing::Le(14)));
        EXPECT_THAT(MyRandom::Range(0.0f, 10.0f), testing::AllOf(testing::Ge(0), testing::Lt(9)));
    }
    // The smallest int has no positive counterpart, so a seed routine can't simply negate it.
    // Equal bounds leave a span of zero and must give back the bound.
    MyRandom::SetSeed(std::numeric_limits<int>::min());
    EXPECT_EQ(MyRandom::Range(5, 5), 5);
    EXPECT_EQ(MyRandom::Range(2.5f, 2.5f), 2.5f);
}

TEST(MyEventEmitter, ACallbackMayRegisterAndUnregisterOthers)
{
    MyEventEmitter emitter;
    std::string calls;
    const auto callback = [&](
                              char name, std::function<void()> also = [] {}) {
        // The shared pointer gives each callback an identity, by which the same one can be
        // registered twice and later unregistered.
        return std::make_shared<MyEventEmitter::Callback::element_type>([&calls, name, also](const std::any&) {
            calls += name;
            also();
        });
    };
    const auto twice = callback('b');
    emitter.Register(1, callback('a', [&] {
                         emitter.Unregister(1, twice);
                         emitter.Register(1, callback('c', [&] { emitter.UnregisterAll(); }));
                     }));
    emitter.Register(1, twice);
    emitter.Register(1, twice);

    for (int i = 0; i < 3; ++i, calls += ' ')
        emitter.Emit(1, {});
    // In the first round b is still called, and once, although a has just unregistered it; c,
    // added during that round, waits for the second. There c removes everything, so the third
    // round is silent.
    EXPECT_EQ(calls, "ab ac  ");
}

TEST(MyPoolManager, HandsOutWhatWasReturnedBeforeMakingMore)
{
    templates::Register("Templates/UI/box", [](ui::Builder) {});
    MyPoolManager& pools = MyPoolManager::Instance();
    const auto use = [&](bool force = false) { return pools.Use("box", MyPoolManager::EPoolType::UI, force); };

    Object* first = use();
    Object* second = use();
    pools.Return(first);
    pools.Return(second);
    // Forcing makes a new object even though two returned ones are waiting.
    EXPECT_THAT(use(true), testing::Not(testing::AnyOf(first, second)));
    // An object that was switched on from outside no longer counts as free, so the next request
    // gets the second one.
    first->SetActive(true);
    EXPECT_EQ(use(), second);
    EXPECT_EQ(pools.Use("unknown", MyPoolManager::EPoolType::UI), nullptr);
}

TEST(MyCameraFollow2D, SettlesOnItsTargetWithinItsBounds)
{
    auto& camera = World::CreateRoot("camera").Add<MyCameraFollow2D>();
    camera.mTarget = &World::CreateRoot("target");
    camera.mTarget->transform.position = {50, 3};
    camera.mIsBound = true;
    // The target's x of 50 lies beyond the default bounds, so the camera stops at exactly 10. Its
    // y is free and eases towards 3, hence the tolerance.
    RunSeconds(1);
    EXPECT_EQ(camera.object().transform.position.x, 10);
    EXPECT_NEAR(camera.object().transform.position.y, 3, 0.001);
}

TEST(MyVexoManager, ThePanelStackKeepsTheLastEight)
{
    MyVexoManager& manager = MyVexoManager::Instance();
    // The manager is given pointers to the panels, and a deque doesn't move its elements as it
    // grows, as a vector would.
    std::deque<MyVexoPanel> panels;
    for (int i = 0; i < 9; ++i)
        manager.RegisterPanel(&panels.emplace_back(static_cast<Ids::EPanelID>(i), "", false, false));
    // Nine panels were registered, so number 0 has dropped out. Walking back starts with the
    // newest one itself and ends in null.
    for (int i = 8; i >= 1; --i)
        EXPECT_EQ(manager.GetPreviousPanel(), &panels[i]);
    EXPECT_EQ(manager.GetPreviousPanel(), nullptr);
}

TEST(MyVexoManager, APopupsActionMayShowAPopupOfTheSameKind)
{
    StartApp("UtilityDemo");
    ASSERT_TRUE(Drive("expect visible SplashScreenPanel"));
    const auto show = [](const char* content) {
        auto* dialog = static_cast<MyVexoDialogWith1Button*>(
            MyVexoManager::Instance().ShowPopup(Ids::EPopupID::DialogWith1Button));
        dialog->SetContent(content);
        return dialog;
    };
    // The second popup is opened from within the first one's button press, so closing the first
    // afterwards must not take the second along. The second tap must close it without running the
    // "Next" action again, or its text would reappear.
    show("first")->SetButton("Next", [&] { show("second"); });
    EXPECT_TRUE(Drive("tap Button\n wait 1\n expect text second\n tap Button\n expect no text second"));
}

TEST(MyVexoManager, TheOverlaysWorkWithoutTheirTemplates)
{
    const Object& top = ui::Builder::RootCanvas("CanvasOnTop").object();
    MyVexoManager& manager = MyVexoManager::Instance();
    manager.ShowToastNotification("hello", Ids::EToastDuration::Short);
    manager.ShowWaitingPopup(Ids::EWaitingPopupID::Search);
    const Object& toast = *top.Children().back();
    EXPECT_EQ(toast.name, "ToastNotification");
    EXPECT_TRUE(MyUtilities::FindObject(&top, "Search")->IsActiveInHierarchy());

    // The short toast lasts about 2 seconds: it still shows after 1.9 and is gone after 2.1.
    RunSeconds(1.9f);
    EXPECT_TRUE(toast.IsActive());
    RunSeconds(0.2f);
    EXPECT_FALSE(toast.IsActive());
    manager.HideAllPopups(true);
    EXPECT_FALSE(top.FindChild("WaitingPopup")->IsActive());
}

} // namespace
} // namespace zarnok
