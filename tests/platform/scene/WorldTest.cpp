/*
 * Checks the object world frame by frame: component callbacks, scene changes, routines, events and
 * screen layout. Probe components write each callback to a shared log, which Heard returns and
 * empties, so every expectation covers only what happened since the last one. The routines at the
 * top report through pointers to variables of the test that starts them. Destruction and scene
 * changes take effect while a frame runs, so the tests call for them first and then run frames.
 */
#include "platform/scene/World.h"

#include "tests/support/Frames.h"

#include <gmock/gmock.h>

namespace zarnok {
namespace {

using testing::ElementsAre;

std::vector<std::string> heard;

std::vector<std::string> Heard()
{
    return std::exchange(heard, {});
}

class Probe : public Component {
    void Note(const char* what) { heard.push_back(object().name + " " + what); }
    void Awake() override { Note("awake"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void Update() override { Note("update"); }
    void LateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};

Routine CountFrames(int* count)
{
    // The count rises after each wait, so it equals the number of frames in which the routine was
    // resumed.
    for (;; ++*count)
        co_await NextFrame();
}

Task<int> Doubled(Completion<int> input)
{
    co_await Seconds(0.5f);
    co_return 2 * co_await input;
}

Routine Store(Completion<int> input, int* result)
{
    *result = co_await Doubled(input);
}

Routine HideOwnObject(Component* self, int* step)
{
    co_await NextFrame();
    // Hiding the object does not cut the routine off here; it runs on to its next wait and is not
    // resumed from there, so step stays 1.
    self->SetActive(false);
    *step = 1;
    co_await NextFrame();
    *step = 2;
}

TEST(World, CallbacksComeInTheDocumentedOrder)
{
    Ref<Object> parent;
    {
        // While this is in scope the components are built but not woken, so the whole tree exists
        // before the first Awake.
        const Assembly assembly;
        parent = &World::CreateRoot("a");
        parent->Add<Probe>();
        parent->AddChild("b").Add<Probe>();
        Object& hidden = parent->AddChild("hidden");
        hidden.Add<Probe>();
        hidden.SetActive(false);
        EXPECT_THAT(Heard(), ElementsAre());
    }
    // Each object is woken and enabled before the next, parent first; the hidden one hears
    // nothing.
    EXPECT_THAT(Heard(), ElementsAre("a awake", "a enable", "b awake", "b enable"));
    RunFrames(1);
    EXPECT_THAT(Heard(), ElementsAre("a start", "b start", "a update", "b update", "a late", "b late"));

    const Ref<Probe> child = parent->FindChild("b")->Get<Probe>();
    parent->Destroy();
    // Destroy only marks the tree, so references stay valid until the next frame has run.
    EXPECT_TRUE(child);
    RunFrames(1);
    EXPECT_THAT(Heard(), ElementsAre("a disable", "a destroy", "b disable", "b destroy"));
    EXPECT_FALSE(child);
    EXPECT_FALSE(parent);
}

TEST(World, AHeldSceneWaitsAndThenReplacesAllButKeptObjects)
{
    World::RegisterScene("Next", [] { World::CreateRoot("new"); });
    const Ref<Object> plain = &World::CreateRoot("plain");
    const Ref<Object> kept = &World::CreateRoot("kept");
    kept->KeepAcrossScenes();

    HeldScene held = World::LoadSceneHeldBack("Next");
    // However many frames pass, the old objects stay until activation is allowed.
    RunFrames(3);
    EXPECT_TRUE(plain);
    held.AllowActivation();
    RunFrames(1);
    EXPECT_EQ(World::ActiveScene(), "Next");
    EXPECT_FALSE(plain);
    EXPECT_TRUE(kept);
}

TEST(Routine, EndsWithItsOwnerAndOnlyALastingOneOutlivesHiding)
{
    auto& owner = World::CreateRoot("owner").Add<Component>();
    int plain = 0;
    int lasting = 0;
    const RoutineHandle handle = owner.StartRoutine(CountFrames(&plain));
    owner.StartLastingRoutine(CountFrames(&lasting));
    RunFrames(2);
    owner.SetActive(false);
    // Showing the object again does not revive the plain routine, which stays at 2 while the
    // lasting one goes on to 4.
    owner.SetActive(true);
    RunFrames(2);
    EXPECT_EQ(plain, 2);
    EXPECT_FALSE(handle.IsRunning());

    owner.Destroy();
    RunFrames(3);
    // The lasting routine is resumed once more in the frame that destroys its owner: 2 + 2 + 1 =
    // 5.
    EXPECT_EQ(lasting, 5);
}

TEST(Routine, AwaitsTimeAnotherRoutineAndACallback)
{
    auto& owner = World::CreateRoot("owner").Add<Component>();
    int result = 0;
    const Completion<int> input;
    owner.StartRoutine(Store(input, &result));
    // The value is delivered before Doubled waits for it, so a completion must keep it until
    // asked.
    input(21);
    RunFrames(29);
    EXPECT_EQ(result, 0);
    // The half second is over on the thirtieth frame, and the result passes through Doubled and
    // Store within that same frame.
    RunFrames(1);
    EXPECT_EQ(result, 42);
}

TEST(Routine, OneThatHidesItsOwnObjectEndsAtItsNextWait)
{
    auto& owner = World::CreateRoot("owner").Add<Component>();
    int step = 0;
    owner.StartRoutine(HideOwnObject(&owner, &step));
    RunFrames(3);
    EXPECT_EQ(step, 1);
}

TEST(Event, ListenersAndGuardedCallbacksEndWithTheirOwner)
{
    Event<int> event;
    auto owner = std::make_unique<Tracked>();
    const Tracked other;
    std::vector<int> calls;
    event.Add(owner.get(), [&](int value) {
        calls.push_back(value);
        // The other listener is removed while the event is being sent and before its turn, so -1
        // must never appear.
        event.Remove(&other);
    });
    event.Add(&other, [&](int) { calls.push_back(-1); });
    const std::function<void(int)> guarded = owner->Guard([&](int value) { calls.push_back(value); });

    event(1);
    guarded(2);
    owner.reset();
    event(3);
    // The guarded function can still be called after its owner is gone; it then does nothing.
    guarded(4);
    EXPECT_THAT(calls, ElementsAre(1, 2));
}

TEST(Object, AnchorsPivotAndScaleGiveTheScreenRectangle)
{
    Object& root = World::CreateRoot("root");
    // The root covers 800 by 400 on screen, as its scale of 2 also applies to everything below it.
    root.transform = {.pivot = {0, 0}, .sizeDelta = {400, 200}, .scale = {2, 2}};
    Object& panel = root.AddChild("panel");
    // The insets are left, top, right and bottom with y upwards: x is 2 * 10 = 20, y is 2 * 40 =
    // 80, the width 800 - 80 = 720 and the height 400 - 120 = 280.
    panel.transform.Stretch({10, 20, 30, 40});
    Object& corner = panel.AddChild("corner");
    // The panel's upper right corner is at (740, 360). An offset of -5 doubles to -10, which puts
    // the corner's maximum at (730, 350) and, with a size of 100 by 40, its minimum at (630, 310).
    corner.transform.Pin({1, 1}, {-5, -5});
    corner.transform.sizeDelta = {50, 20};

    EXPECT_EQ(panel.ScreenRect(), (Rect{{20, 80}, {720, 280}}));
    EXPECT_EQ(corner.ScreenRect(), (Rect{{630, 310}, {100, 40}}));
    corner.SetScreenPosition({100, 100});
    // Pinning also moved the pivot to (1, 1), so the screen position sets the maximum and not the
    // minimum.
    EXPECT_EQ(corner.ScreenRect().Max(), (Vec2{100, 100}));
}

} // namespace
} // namespace zarnok
