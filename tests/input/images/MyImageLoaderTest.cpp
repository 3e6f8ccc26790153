/*
 * Checks that loaders with the same path share one cached picture, and that each loader type sets
 * its own component. Pictures appear once a frame has run, or at Refresh after a change of path.
 */
#include "input/images/MyImageLoader.h"

#include "platform/scene/World.h"
#include "platform/ui/Image.h"
#include "tests/support/Frames.h"

#include <gtest/gtest.h>

namespace zarnok {
namespace {

TEST(MyImageLoader, APictureIsSharedUntilItsLastLoaderLetsGo)
{
    const std::string first = "Textures/Icons/play";
    // The lookup is paired with RemoveTexture so that the probe does not itself count as a user of
    // the picture. The comparison has to come before the release.
    const auto isCached = [&](const Sprite& sprite) {
        const bool same = MyImageLoader::GetTextureFromCache(first) == sprite;
        MyImageLoader::RemoveTexture(first);
        return same;
    };
    Object& one = World::CreateRoot("One");
    Object& other = World::CreateRoot("Other");
    const auto& image = one.Add<ui::Image>();
    auto& loader = one.Add<MyImageLoader>(first);
    other.Add<MyImageLoader>(first);
    RunFrames(1);
    const Sprite shown = image.sprite;
    EXPECT_EQ(shown.Path(), first);

    other.Destroy();
    RunFrames(1);
    // A path without a picture must change nothing: the old sprite stays on show and its cache
    // entry stays held.
    loader.m_Path = "Textures/missing";
    loader.Refresh();
    EXPECT_EQ(image.sprite, shown);
    EXPECT_TRUE(isCached(shown));

    loader.m_Path = "Textures/Icons/pause";
    loader.Refresh();
    EXPECT_EQ(image.sprite.Path(), loader.m_Path);
    // The test still holds a copy of the sprite here, so a copy alone does not keep the cache
    // entry.
    EXPECT_FALSE(isCached(shown));
}

TEST(MyImageLoader, EachKindShowsThePictureOnItsOwnComponent)
{
    using enum MyImageLoader::LoaderType;
    for (const auto type : {SPRITE, IMAGE}) {
        Object& object = World::CreateRoot("Picture");
        // Both components are present, so a loader that filled the wrong one would show up as a
        // path where an empty one is expected.
        const auto& image = object.Add<ui::Image>();
        const auto& renderer = object.Add<ui::SpriteRenderer>();
        object.Add<MyImageLoader>("Textures/Icons/play", type);
        RunFrames(1);
        EXPECT_EQ(renderer.sprite.Path(), type == SPRITE ? "Textures/Icons/play" : "");
        EXPECT_EQ(image.sprite.Path(), type == IMAGE ? "Textures/Icons/play" : "");
        object.Destroy();
        RunFrames(1);
    }
}

} // namespace
} // namespace zarnok
