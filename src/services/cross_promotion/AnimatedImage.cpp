/*
 * Shows one promoted title, first as an empty box with a spinner, then as an endless animation.
 * `setEmptyItem` sizes the box, and `Play` swaps the spinner for the frames and keeps the title's
 * data, which the store button needs.
 */
#include "services/cross_promotion/AnimatedImage.h"

#include "platform/device/Device.h"
#include "services/analytics/AnalyticsManager.h"

namespace zarnok {

void LoadingEffect::OnDisable()
{
    // The cycle goes first, as it would otherwise keep changing a hidden image.
    _cycle.Stop();
    object().Get<ui::Image>()->SetEnabled(false);
}

Routine LoadingEffect::Cycle()
{
    auto& image = *object().Get<ui::Image>();
    image.SetEnabled(true);
    // The list needs at least one picture, as the first is taken before anything is checked.
    for (std::size_t index = 0;; index = (index + 1) % _sprites.size()) {
        image.sprite = _sprites[index];
        co_await Seconds(0.2f);
    }
}

void AnimatedImage::setEmptyItem(int width, int height)
{
    // A title of 480 by 270 has the ratio 0.5625 and gets a box of 192 by 108 + 30 = 138.
    const float ratio = width > 0 && height > 0 ? static_cast<float>(height) / static_cast<float>(width) : 1;
    object().transform.sizeDelta = {kWidth, kWidth * ratio + kCaptionHeight};
    _gifName->SetActive(false);
}

void AnimatedImage::Play(std::vector<SpriteFrame> frames, CrossPromoObject data)
{
    _gifName->SetText(data.gifName);
    _gifName->SetActive(true);
    _iconLoading->SetEnabled(false);
    _data = std::move(data);
    // An earlier animation must end, or two would write to the same image.
    StopAllRoutines();
    if (!frames.empty())
        StartLastingRoutine(Animate(std::move(frames)));
}

Routine AnimatedImage::Animate(std::vector<SpriteFrame> frames)
{
    // Browsers slow such frames down too, and animations are made with that in mind.
    constexpr float kShortestDelay = 0.02f;
    constexpr float kSubstituteDelay = 0.1f;

    _image->SetActive(true);
    for (std::size_t index = 0;; index = (index + 1) % frames.size()) {
        _image->sprite = frames[index].sprite;
        if (frames.size() == 1)
            co_return;
        // A delay of 0.01 becomes 0.1, while 0.05 stays as it is.
        co_await Seconds(frames[index].delay < kShortestDelay ? kSubstituteDelay : frames[index].delay);
    }
}

void AnimatedImage::BtnOpenStore()
{
    // Until `Play` has brought the data, a click does nothing.
    if (!_data)
        return;
    AnalyticsManager::instance()->sendAppsFlyerAdClickEvent(_data->ad_id);
    device::OpenUrl(_data->storeLink);
}

} // namespace zarnok
