/*
 * Assembles a carousel item from nested objects: a button over the whole item, a framed picture
 * with a spinner in it, and a caption. It hands the parts to the item, whose methods later show
 * and hide them.
 */
#include "frame/theme/Theme.h"
#include "services/cross_promotion/AnimatedImage.h"

namespace zarnok {

AnimatedImage& AnimatedImage::Create(ui::Builder parent, std::string name)
{
    const Assembly assembly;
    const auto ui = parent.Child(std::move(name));
    auto& item = ui.Add<AnimatedImage>();
    ui.Add<ui::Button>().OnClick(&item, &AnimatedImage::BtnOpenStore);
    theme::Plate(ui, "Shadow", theme::kRaised).Stretch();

    // The frame ends above the caption by the same height that `setEmptyItem` adds to the box.
    const auto frame = ui.Child("Gif").Stretch({4, 4, 4, kCaptionHeight});
    item._image = &theme::Picture(frame, "Image", {});
    // Stays hidden until the first frame is about to be shown.
    ui::Builder(*item._image).Stretch().Hidden();

    const auto spinner = ui::Builder(theme::Picture(frame, "Loading", {})).Size(72, 24);
    item._iconLoading = &spinner.Add<LoadingEffect>(std::vector{Sprite::Load("Textures/Promo/loading_0"),
                                                                Sprite::Load("Textures/Promo/loading_1"),
                                                                Sprite::Load("Textures/Promo/loading_2")});

    item._gifName = &theme::Label(ui, "Caption", theme::TextStyle::Caption);
    item._gifName->color = theme::kText;
    ui::Builder(*item._gifName)
        .Anchors(ui::kBottomLeft, ui::kBottomRight, {theme::kSmallGap, -kCaptionHeight, theme::kSmallGap, 0});
    return item;
}

} // namespace zarnok
