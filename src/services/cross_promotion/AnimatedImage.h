#pragma once

#include "platform/ui/Builder.h"
#include "services/cross_promotion/CrossPromoRouter.h"
#include "services/cross_promotion/SpriteFrames.h"

namespace zarnok {

/// Cycles through pictures on its object's image while it is enabled, and hides the image afterwards.
class LoadingEffect final : public Component {
public:
    explicit LoadingEffect(std::vector<Sprite> sprites) : _sprites(std::move(sprites)) {}

private:
    void OnEnable() override { _cycle = StartRoutine(Cycle()); }
    void OnDisable() override;
    Routine Cycle();

    std::vector<Sprite> _sprites;
    RoutineHandle _cycle;
};

/// One title in the carousel: its animation and caption, and a button that leads to the store.
class AnimatedImage final : public Component {
public:
    static constexpr float kWidth = 192;
    static constexpr float kCaptionHeight = 30;

    static AnimatedImage& Create(ui::Builder parent, std::string name);

    /// Takes the title's proportions, or is square without any, and shows a spinner.
    void setEmptyItem(int width, int height);
    void Play(std::vector<SpriteFrame> frames, CrossPromoObject data);
    void BtnOpenStore();

private:
    Routine Animate(std::vector<SpriteFrame> frames);

    Ref<ui::Image> _image;
    Ref<ui::Text> _gifName;
    Ref<LoadingEffect> _iconLoading;
    std::optional<CrossPromoObject> _data;
};

} // namespace zarnok
