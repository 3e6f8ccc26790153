#include "standins/sdks/AdViews.h"

#include "platform/input/InputActions.h"
#include "platform/ui/Builder.h"

namespace zarnok::standin {
namespace {

constexpr int kBannerOrder = 500;
constexpr int kFullScreenOrder = 2000;
constexpr float kVideoSeconds = 3;
constexpr float kStallSeconds = 2;

// Not the app's colours: an ad is a stranger on the screen.
constexpr Color kBlack = Color::Hex(0x101014);
constexpr Color kGrey = Color::Hex(0x34343C);
constexpr Color kYellow = Color::Hex(0xFFD24A);
constexpr Color kDimText = Color::Hex(0xA0A0AC);

ui::Text& AddLabel(ui::Builder box, std::string_view text, float size, Color color = {})
{
    auto& label = box.Add<ui::Text>(text);
    label.fontSize = size;
    label.bold = true;
    label.color = color;
    return label;
}

ui::Button& AddButton(ui::Builder box, std::string_view text)
{
    box.Add<ui::Image>(Sprite(), kGrey);
    AddLabel(box.Child("Label").Stretch(), text, 26);
    return box.Add<ui::Button>();
}

/// Keeps all touches, keys and buttons from the app while it lasts, and ends once.
class FullScreenAd final : public Component {
public:
    FullScreenAd(float seconds, std::function<void(bool)> onEnd) : _seconds(seconds), _onEnd(std::move(onEnd)) {}

    static FullScreenAd& Create(float seconds, std::string_view caption, std::function<void(bool ranOut)> onEnd)
    {
        const auto root = ui::Builder::RootCanvas("AdPlaceholder", kFullScreenOrder);
        root.object().KeepAcrossScenes();
        root.Add<ui::Image>(Sprite(), kBlack).raycastTarget = true;
        const auto column = root.Child("Message").Stretch().Column(12);
        AddLabel(column.Child("Title"), "ADVERTISEMENT", 64, kYellow);
        AddLabel(column.Child("Caption"), caption, 26, kDimText);
        auto& ad = root.Add<FullScreenAd>(seconds, std::move(onEnd));
        ad._bar = root.Child("Progress").Anchors({0, 0}, {0, 0.015f});
        ad._bar->Add<ui::Image>(Sprite(), kYellow);
        return ad;
    }

    void AllowSkipping()
    {
        const auto box = ui::Builder(*this).Child("BtnSkipAd").Pin(ui::kTopRight, {-28, -28}).Size(150, 64);
        AddButton(box, "Skip").OnClick(this, &FullScreenAd::End, false);
        _keys.FindAction("Skip", true)->performed.Add(this, [this](const auto&) { End(false); });
        // The actions are enabled only here, so a stalled ad takes the input but cannot be skipped
        // with it.
        _keys.Enable();
    }

private:
    void Awake() override { _keys.TakeAllInput(); }

    void Update() override
    {
        _elapsed += Clock::DeltaTime();
        // The bar's right edge follows the share of time gone: after 1.5 of 3 seconds it reaches
        // the middle.
        _bar->transform.anchorMax.x = _elapsed / _seconds;
        if (_elapsed >= _seconds)
            End(true);
    }

    void End(bool ranOut)
    {
        // Skipping and the clock can both end the ad before its object is gone, and the second
        // call finds `_onEnd` empty. It is emptied before it runs, so a callback that comes back
        // here does nothing either.
        if (!_onEnd)
            return;
        object().Destroy();
        std::exchange(_onEnd, {})(ranOut);
    }

    float _seconds;
    float _elapsed = 0;
    std::function<void(bool)> _onEnd;
    Ref<Object> _bar;
    InputActionAsset _keys{
        R"({"actions": [{"name": "Skip", "bindings": ["<Keyboard>/escape", "<Gamepad>/buttonEast"]}]})"};
};

} // namespace

Object& ShowAdPlaceholder(std::function<void(bool)> onEnd)
{
    auto& ad = FullScreenAd::Create(kVideoSeconds, "A video would play here. Watch it to the end.", std::move(onEnd));
    ad.AllowSkipping();
    return ad.object();
}

Object& ShowStalledAd(std::function<void()> onTimeout)
{
    // Without a way to skip, the ad can only run out, so the flag is dropped.
    return FullScreenAd::Create(kStallSeconds, "Loading…", [onTimeout = std::move(onTimeout)](bool) { onTimeout(); })
        .object();
}

Object& ShowAdBanner(int marginRight, std::function<void()> onClick)
{
    const auto root = ui::Builder::RootCanvas("AdBanner", kBannerOrder);
    root.object().KeepAcrossScenes();
    // Half the margin moves the centred banner to the middle of the width left of it. The scale
    // factor turns pixels into canvas units: a margin of 200 at scale 2 shifts it by 50.
    const float shift = static_cast<float>(marginRight) / 2 / root.object().Get<ui::Canvas>()->ScaleFactor();
    auto& banner = AddButton(root.Child("BtnAdBanner").Pin(ui::kBottom, {-shift, 0}).Size(480, 72), "ADVERTISEMENT");
    // Keeps keyboard and gamepad navigation from selecting the banner.
    banner.navigation.mode = ui::Navigation::Mode::None;
    banner.onClick.Add(nullptr, std::move(onClick));
    return root.object();
}

} // namespace zarnok::standin
