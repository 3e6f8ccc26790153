/*
 * Checks the cross-promotion pane in a menu: it gives up its space when there is nothing to show,
 * waits for the logo, moves between titles and opens their store links. The last test takes a
 * single AnimatedImage and checks its size and frame timing without a server.
 */
#include "frame/config/GameConfigs.h"
#include "platform/device/Device.h"
#include "platform/scene/World.h"
#include "services/cross_promotion/AnimatedImage.h"
#include "services/cross_promotion/CrossPromoPane.h"
#include "tests/support/TestApp.h"
#include "tests/support/TestServer.h"

namespace zarnok {
namespace {

TEST(Carousel, OfflineWithoutACacheItGivesItsRoomToTheMenu)
{
    device::SetReachable(false);
    StartApp();
    const auto canvas = ui::Builder::RootCanvas("Menu");
    Object& panel = canvas.Child("Panel").Stretch({.left = 10, .top = 140, .right = 30}).object();
    const CrossPromoPane& pane = CrossPromoPane::Create(canvas, panel);
    RunFrames(1);
    // The network returns after the pane has given up, and one frame later the pane must still be
    // hidden.
    device::SetReachable(true);
    RunFrames(1);

    EXPECT_FALSE(pane.object().IsActive());
    // The top margin of 140 and the right one of 30 are gone, while the left one of 10 stays.
    EXPECT_EQ(panel.ScreenRect(), (Rect{{10, 0}, {1270, 720}}));
}

TEST(Carousel, WaitsForTheLogoThenWrapsAroundAndLeadsToTheStore)
{
    const TestServer server;
    StartApp();
    GameConfigs::isUpdateCountryIndexCompleted = true;
    const auto canvas = ui::Builder::RootCanvas("Menu", 1);
    const CrossPromoPane& pane = CrossPromoPane::Create(canvas, canvas.Child("Panel").object());
    ui::Builder(pane).Size(500, CrossPromoPane::kHeight);

    // An item can be tapped before the logo is loaded, but no title may appear yet.
    ASSERT_TRUE(Drive("tap Promo0\nexpect no text \"Turbo Heron\""));
    EXPECT_FALSE(pane.isLoadedCrossPromo());

    GameConfigs::isLoadedLogo = true;
    // Between the first two links there is no drag or key, only a wait, so the carousel also moves
    // on by itself. The gamepad then both turns it and opens a link.
    ASSERT_TRUE(Drive(R"(expect text "Turbo Heron"
                         drag Promo0 by 100 0
                         wait 1
                         tap CrossPromoPane
                         expect link com.quiltan.pogo_peaks
                         wait 4
                         tap CrossPromoPane
                         expect link com.quiltan.comet_courier
                         pad dpad/right
                         wait 5
                         pad buttonSouth
                         expect link com.quiltan.turbo_heron)"));
    EXPECT_TRUE(pane.isLoadedCrossPromo());
}

TEST(Carousel, ATitleWithoutAWidthIsSquareAndTooShortDelaysAreStretched)
{
    StartApp();
    AnimatedImage& item = AnimatedImage::Create(ui::Builder::RootCanvas("Menu"), "Item");
    item.setEmptyItem(0, 72);
    // A width of 0 falls back to kWidth, and the height follows from that width plus 30; the given
    // 72 plays no part.
    EXPECT_EQ(item.object().Size(), (Vec2{AnimatedImage::kWidth, AnimatedImage::kWidth + 30}));

    const Sprite first = Sprite::Load("Textures/Icons/play");
    const Sprite second = Sprite::Load("Textures/Icons/pause");
    // The 0.01 is stretched until the picture lasts beyond five frames, while the 0.02 is over
    // within two: second appears at the sixth frame and is gone by the eighth.
    item.Play({{first, 0.01f}, {second, 0.02f}}, {});
    const auto& image = *item.object().FindChild("Gif")->FindChild("Image")->Get<ui::Image>();
    RunFrames(5);
    EXPECT_EQ(image.sprite, first);
    RunFrames(1);
    EXPECT_EQ(image.sprite, second);
    RunFrames(2);
    EXPECT_EQ(image.sprite, first);
}

} // namespace
} // namespace zarnok
