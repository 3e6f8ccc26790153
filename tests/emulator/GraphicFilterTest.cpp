/*
 * Checks where the game's picture lies on the screen and what the filters do to its colours. Each
 * test fixes the screen size before the app starts, since the expected positions follow from it.
 * The first steps through the sizes and reads the rectangle after each; the second captures the
 * drawn screen and compares it pixel by pixel with the emulator's raw image.
 */
#include "emulator/picture/GraphicFilter.h"

#include "emulator/PlayGameScene.h"
#include "frame/EventManager.h"
#include "frame/GameManager.h"
#include "frame/config/GameConfigs.h"
#include "platform/Application.h"
#include "platform/graphics/Screen.h"
#include "platform/scene/World.h"
#include "tests/support/TestApp.h"

namespace zarnok {
namespace {

void StartPlaying(const char* screenSize)
{
    setenv("ZARNOK_SCREEN", screenSize, 1);
    StartApp();
    ASSERT_TRUE(Drive("play"));
}

TEST(GraphicFilterTest, ChangeStepsThroughTheSizesAndForgetsFitWidth)
{
    StartPlaying("1920x1080");
    auto& filter = *World::Find<GraphicFilter>();
    const auto next = [&] {
        filter.Change();
        // The new size is read only after a frame has been run with it.
        RunFrames(1);
        return filter.object().ScreenRect();
    };
    EXPECT_NEAR(next().Center().y, 540 - 21.4 * 1080 / 640, 0.01);
    EXPECT_FALSE(GraphicFilterS::isUsePixelPerfect());
    // The 320x224 picture four times over is 1280x896, and (1920 - 1280) / 2 gives the left edge
    // of 320. The other two sizes are not pixel perfect.
    EXPECT_EQ(next(), (Rect{{320, 540 - 448 - 32}, {1280, 896}}));
    EXPECT_TRUE(GraphicFilterS::isUsePixelPerfect());
    EXPECT_NEAR(next().Center().y, 540, 0.01);
    EXPECT_FALSE(GraphicFilterS::isUsePixelPerfect());
}

TEST(GraphicFilterTest, PixelPerfectShowsEveryPixelAndScanLinesOnlyDarken)
{
    // Twice 320x224 is 640x448, which leaves (1280 - 640) / 2 = 320 columns on the left. The 271
    // spare rows are an odd number, so the picture cannot be centred on whole pixels.
    constexpr int kWidth = 1280, kFactor = 2, kLeft = 320, kTop = 151;
    StartPlaying("1280x719");
    auto& runtime = *World::Find<CorvaneManager>();
    // The raw image is read after the screen is drawn, so the game must stand still for both to
    // show the same frame.
    runtime.PauseGame();
    GameManager::playGameScene->SetActive(false);
    GraphicFilterS::SetIsUsePixelPerfect(true);
    EventManager::TriggerEvent("TogglePixelPerfect");

    // For the blue of every pixel of the game: is it the same on the screen, darker or lighter?
    const auto compare = [&](int filter) {
        prefs::SetInt(GameConfigs::KEY_FILTER_MODE, filter);
        // Storing the preference comes first and the event second, then a frame and a draw, so
        // that the capture shows the new filter.
        EventManager::TriggerEvent("ChangeFilter");
        RunFrames(1);
        application::Draw();
        const Pixels shown = *screen::Capture();
        const auto frame = runtime.GetRawImgData();
        std::set<std::string_view> found;
        for (int y = 0; y < 224 * kFactor; ++y) {
            for (int x = 0; x < 320 * kFactor; ++x) {
                // The raw image has 3 bytes a pixel, the capture 4, with blue at offset 2 in both.
                // Dividing y before multiplying maps both screen rows of a game pixel to one row:
                // y = 5, x = 7 reads game pixel 2 * 320 + 3 = 643.
                const int game = static_cast<int>(frame[3 * (y / kFactor * 320 + x / kFactor) + 2]);
                const int screen = shown.rgba[4 * ((kTop + y) * kWidth + kLeft + x) + 2];
                found.insert(screen == game ? "same" : screen < game ? "darker" : "lighter");
            }
        }
        return found;
    };
    EXPECT_THAT(compare(0), testing::ElementsAre("same"));
    EXPECT_THAT(compare(1), testing::Contains("lighter"));
    // The set is sorted, hence "darker" before "same". No pixel may be lighter, and some must keep
    // their value.
    EXPECT_THAT(compare(2), testing::ElementsAre("darker", "same"));
    EXPECT_THAT(compare(7), testing::ElementsAre("same"));
}

} // namespace
} // namespace zarnok
