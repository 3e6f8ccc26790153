/*
 * Opens confirmation dialogs on top of one another in a running app and checks which is active, in
 * front, closed or destroyed. The fixture starts the app for each test, and its Open notes a
 * dialog's name in a shared list when the close event fires, so that list gives the order of
 * closing. Closing and destroying are separate moments, which is why the tests step time between
 * their checks.
 */
#include "frame/GameManager.h"
#include "frame/scenes/SceneController.h"
#include "platform/scene/World.h"
#include "tests/support/TestApp.h"

namespace zarnok {
namespace {

using testing::ElementsAre;

class DialogStack : public testing::Test {
protected:
    void SetUp() override { StartApp(); }
    static BaseGameScene& Scene() { return *SceneController::CurrentGameScene(); }

    // The Ref that it returns turns false once the dialog is destroyed, so a test can hold it
    // beyond that point.
    Ref<DialogConfirmation> Open(const std::string& name, const std::string& data = {})
    {
        auto* dialog = GameManager::OpenDialog<DialogConfirmation>(data);
        dialog->onCloseEvent.Add(nullptr, [this, name](const std::string&) { closed.push_back(name); });
        return dialog;
    }

    std::vector<std::string> closed;
};

TEST_F(DialogStack, OnlyTheTopClosesAndThenTheNextComesBack)
{
    const auto a = Open("a");
    const auto b = Open("b");
    EXPECT_FALSE(a->object().IsActive());
    // a lies under b, so its request to close is ignored.
    a->OnCloseClicked("");
    EXPECT_THAT(closed, ElementsAre());

    b->OnCloseClicked("");
    EXPECT_TRUE(a->IsForeground() && a->object().IsActive());
    // b has closed, but its object lives on for about half a second: still there after 0.45 s,
    // gone after 0.55 s.
    RunSeconds(0.45f);
    EXPECT_TRUE(b);
    RunSeconds(0.1f);
    EXPECT_FALSE(b);

    EXPECT_FALSE(Scene().IsForeground());
    ASSERT_TRUE(Drive("tap BtnOK"));
    EXPECT_TRUE(Scene().IsForeground());
    EXPECT_EQ(ui::Raycast({10, 10}), nullptr);
}

TEST_F(DialogStack, TheParentStaysVisibleButCoveredOnlyForTheExactMarker)
{
    const auto a = Open("a");
    const auto b = Open("b", "DoNotHideParent");
    EXPECT_TRUE(a->object().IsActive() && !a->IsForeground());
    // With b's panel out of the way, only its overlay can lie between the ray and a's button.
    b->object().FindChild("Panel")->SetActive(false);
    RunSeconds(1);
    EXPECT_EQ(ui::Raycast(a->btnOK->object().ScreenRect().Center())->name, "Overlay");

    // The marker must be the whole of the data; with NO_SFX behind it, b is hidden as usual.
    Open("c", "DoNotHideParent,NO_SFX");
    EXPECT_FALSE(b->object().IsActive());
}

TEST_F(DialogStack, ClosingDownwardsSparesSomeAndClosingAllSparesNone)
{
    const auto a = Open("a");
    a->canBeClosedIndirectly = false;
    const auto b = Open("b");
    const auto c = Open("c");
    // Nothing closes, because c and not b is on top.
    Scene().CloseAllDialog(*b, "");
    EXPECT_THAT(closed, ElementsAre());
    Scene().CloseAllDialog(*c, "");
    EXPECT_THAT(closed, ElementsAre("c", "b"));
    EXPECT_TRUE(a->IsForeground() && a->object().IsActive());

    // This close data takes a along too, although a refuses to be closed indirectly.
    Open("d")->OnCloseClicked(BaseGameDialog::CLOSE_PREVIOUS_DIALOGS);
    EXPECT_THAT(closed, ElementsAre("c", "b", "d", "a"));
    EXPECT_TRUE(Scene().IsForeground());
}

TEST_F(DialogStack, ADialogOpenedByACloseActionStaysOpen)
{
    Ref<DialogConfirmation> next;
    const auto first = Open("first");
    // Runs while first is closing; the dialog it opens must neither be closed with it nor lose its
    // place as the current one.
    first->closeAction = [&](const std::string&) { next = Open("next"); };
    Scene().CloseCurrentDialog(BaseGameDialog::BUTTON_ACTION_CLOSE);
    RunSeconds(1);
    EXPECT_EQ(Scene().GetCurrentDialog(), next.get());
    EXPECT_THAT(closed, ElementsAre("first"));
    EXPECT_TRUE(Drive("tap BtnOK\n expect no dialog"));
}

TEST_F(DialogStack, TheBackKeyRespectsARefusalAndEndsTheSharedLoadingDialog)
{
    GameManager::mLoadingDialog = GameManager::CreateLoadingDialog("", "busy");
    Scene().CloseCurrentDialog("");
    EXPECT_EQ(Scene().GetCurrentDialog(), GameManager::mLoadingDialog.get());
    // One call now ends both: the dialog on top and the shared loading dialog below it, which
    // refused when it was asked alone.
    Open("above");
    Scene().CloseCurrentDialog("");
    EXPECT_EQ(Scene().GetCurrentDialog(), nullptr);
    EXPECT_FALSE(GameManager::mLoadingDialog);
}

TEST_F(DialogStack, ANewSceneComesBehindTheFadeAndOpensNoDialogUntilItIsAdopted)
{
    const Ref<BaseGameScene> old = &Scene();
    SceneController::instance()->ChangeScene("Stage");
    RunSeconds(0.25f);
    EXPECT_TRUE(old);
    ASSERT_TRUE(RunUntil([&] { return !old; }));
    EXPECT_GT(SceneController::instance()->object().GetInChildren<ui::Image>()->RenderedAlpha(), 0.9f);
    EXPECT_EQ(GameManager::CreateLoadingDialog("", "too early"), nullptr);

    BaseGameDialog& early = DialogTemplate::Of<DialogLoading>().Instantiate();
    // Added to the new scene directly, before the controller has taken that scene over; a frame
    // later the dialog is current and in front.
    World::Find<BaseGameScene>()->AddDialog(early, "");
    RunFrames(1);
    EXPECT_EQ(Scene().GetCurrentDialog(), &early);
    EXPECT_TRUE(early.IsForeground());
}

TEST_F(DialogStack, ASecondManagerDestroysItself)
{
    const GameManager* first = GameManager::instance();
    const Ref<GameManager> second = &World::CreateRoot("again").Add<GameManager>();
    RunFrames(1);
    EXPECT_FALSE(second);
    EXPECT_EQ(GameManager::instance(), first);
}

} // namespace
} // namespace zarnok
