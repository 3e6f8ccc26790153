/*
 * Checks four interface widgets by stepping frames and reading the resulting positions, materials,
 * cell sizes and colours. The scroll and glow cases depend on exact amounts of simulated time, so
 * changing a step changes what is expected after it.
 */
#include "frame/scenes/SceneController.h"
#include "frame/theme/Theme.h"
#include "frame/widgets/CustomGlow.h"
#include "frame/widgets/FlexibleGridLayout.h"
#include "frame/widgets/MyVexoButton.h"
#include "frame/widgets/MyVexoScrollView.h"
#include "platform/scene/World.h"
#include "tests/support/TestApp.h"

namespace zarnok {
namespace {

TEST(MyVexoScrollView, MovesLinearlyAndAtOnceOverNoTime)
{
    Object& object = World::CreateRoot("list");
    auto& view = object.Add<ui::ScrollView>();
    auto& mover = object.Add<MyVexoScrollView>();

    World::RunFrame(0);
    // The mover measures from the top, whereas the view's position is 1 at the top, so 0.25 down
    // reads as 0.75.
    mover.MoveY(0.25f, 0);
    EXPECT_EQ(view.NormalizedPosition(), (Vec2{0, 0.75f}));

    World::RunFrame(0.25f);
    mover.MoveToEnd(0.5f);
    // The move already takes in the current frame's 0.25 of its 0.5 seconds, so half of 0.75 is
    // left right after the call.
    EXPECT_EQ(view.NormalizedPosition(), (Vec2{0, 0.375f}));
    World::RunFrame(0.25f);
    EXPECT_EQ(view.NormalizedPosition(), (Vec2{0, 0}));
}

TEST(MyVexoButton, GreysItsGroundAndItsLabel)
{
    StartApp();
    auto& button = theme::Button<MyVexoButton>(SceneController::CurrentGameScene()->object(), "Button");
    button.SetGray(true);
    ASSERT_TRUE(button.background->material && button.label->material);
    EXPECT_TRUE(button.background->material->greyscale);
    button.SetGray(false);
    EXPECT_FALSE(button.background->material || button.label->material);
}

TEST(FlexibleGridLayout, SharesTheAreaAmongTheCells)
{
    const auto ui = ui::Builder(World::CreateRoot("grid")).Size(1000, 200).Grid(3, {}, {20, 10});
    auto& grid = *ui.object().Get<ui::GridLayoutGroup>();
    grid.padding = Insets::Of(20, 0);
    auto& flexible = ui.Add<FlexibleGridLayout>();
    flexible.ColumnCount = 3;
    flexible.RowCount = 2;
    RunFrames(1);
    // Width: 1000 less 40 of padding and two gaps of 20 leaves 920 for three columns. Height: 200
    // less one gap of 10 leaves 95 for each of two rows.
    EXPECT_EQ(grid.cellSize, (Vec2{920.0f / 3, 95}));
}

TEST(CustomGlow, GlowsAtOnceAndAgainAfterTwoMinutes)
{
    const auto& image = World::CreateRoot("glow").Add<ui::Image>(Sprite(), Color{1, 1, 1, 0});
    image.object().Add<CustomGlow>();
    for (int round = 0; round < 2; ++round) {
        RunSeconds(1.7f);
        EXPECT_GT(image.color.a, 0.9f);
        RunSeconds(118);
        EXPECT_EQ(image.color.a, 0);
        // Completes the round to 120 seconds, so the next one starts at the same point of the
        // cycle.
        RunSeconds(0.3f);
    }
}

} // namespace
} // namespace zarnok
