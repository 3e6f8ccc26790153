/*
 * Builds the themed widgets out of child objects, images and components. The pieces stand on each
 * other: Dress and the fields get their text from Label, Icon goes through Picture, and Slider and
 * ProgressBar share Track. The widget builders hand the parts they made, such as a ground, label
 * or fill, to the component and return it for the caller to adjust.
 */
#include "frame/theme/Theme.h"

#include "frame/localization/MyLocalizationManager.h"
#include "platform/device/Settings.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ScrollView.h"

namespace zarnok::theme {
namespace {

constexpr float kRim = 16;
constexpr float kTrackHeight = 18;
constexpr Color kTrackColor = Color::Hex(0x5963B8);

struct Typeface {
    float size;
    bool bold;
    Color color;
};

// The table is indexed by the enum's value, so its rows must keep the order of TextStyle: Caption
// is 3 and gets the fourth row, 21 units, not bold, in kDimText. A new style needs a row here too.
constexpr Typeface TypefaceOf(TextStyle style)
{
    constexpr std::array<Typeface, 5> kFaces{
        {{36, true, kGold}, {28, true, kCyan}, {26, false, kText}, {21, false, kDimText}, {27, true, kText}}};
    return kFaces[static_cast<std::size_t>(style)];
}

class Spin final : public Component {
    void Update() override
    {
        constexpr double kDegreesPerSecond = 400;
        // The angle comes from the clock and not from a running sum, so all spinners turn in step.
        // At 1 second it is 400 mod 360 = 40 degrees. The remainder is taken in double, before the
        // cast loses precision.
        object().Get<ui::Image>()->degrees = static_cast<float>(std::fmod(Clock::Now() * kDegreesPerSecond, 360));
    }
};

ui::Slider& Track(ui::Builder parent, std::string name, float height)
{
    const auto ui = parent.Child(std::move(name)).Height(height);
    auto& slider = ui.Add<ui::Slider>();
    // The two anchors span the width but no height. The negative insets add 9 units above and 9
    // below, which makes a bar of 18 in the middle of whatever height the caller gave.
    const auto track = ui.Child("Track").Anchors(ui::kLeft, ui::kRight, Insets::Of(0, -kTrackHeight / 2));
    track.Add<ui::Image>(Shape("plate").Sliced(kRim), kTrackColor);
    slider.fill = track.Child("Fill").Stretch();
    slider.fill->Add<ui::Image>(Shape("plate").Sliced(kRim), kCyan);
    return slider;
}

// Dropdown installs this as its buildList hook. Items are named Item0, Item1 and so on.
void BuildDropdownList(ui::Builder list, std::span<const std::string> options, int chosen)
{
    list.Column(kSmallGap / 2, Insets::All(kSmallGap)).Add<ui::Image>(Shape("well").Sliced(kRim));
    for (int index = 0; const std::string& option : options) {
        // No key is passed, for the options are finished text and not entries of the string table.
        // The height set next replaces the 68 units from Dress with 60.
        auto& item =
            Button(list, fmt::format("Item{}", index), {}, index == chosen ? ButtonStyle::Blue : ButtonStyle::Plain);
        ui::Builder(item).Height(kRowHeight);
        item.label->SetText(option);
        ++index;
    }
}

} // namespace

Status Load()
{
    const std::filesystem::path folder = settings::GetString("fontFolder", "/usr/share/fonts/truetype/play");
    return Font::SetFiles(folder / "Play-Regular.ttf", folder / "Play-Bold.ttf");
}

Sprite IconSprite(std::string_view name)
{
    return Sprite::Load(fmt::format("Textures/Icons/{}", name));
}

Sprite Shape(std::string_view name)
{
    return Sprite::Load(fmt::format("Textures/Theme/{}", name));
}

Sprite ButtonSprite(ButtonStyle style)
{
    // Same order as ButtonStyle, for the value is the index: Green is 2 and gives button_green. A
    // style inserted in the enum but not here would shift the sprites after it.
    constexpr std::array kNames{"button_magenta", "button_plain", "button_green",
                                "button_red",     "button_blue",  "button_pale"};
    return Shape(kNames[static_cast<std::size_t>(style)]).Sliced(18);
}

// An empty key skips the lookup and gives an empty text. The style's colour is only a start: Link
// and InputField replace it afterwards.
ui::Text& Label(ui::Builder parent, std::string name, TextStyle style, std::string_view key)
{
    auto& text = parent.Child(std::move(name)).Add<ui::Text>(key.empty() ? "" : LoadKey(key));
    const Typeface face = TypefaceOf(style);
    text.fontSize = face.size;
    text.bold = face.bold;
    text.color = face.color;
    if (face.bold)
        text.shadow = kNight.WithAlpha(0.6f);
    return text;
}

ui::Image& Picture(ui::Builder parent, std::string name, Sprite sprite)
{
    auto& image = parent.Child(std::move(name)).Add<ui::Image>(std::move(sprite));
    image.aspect = ui::Image::Aspect::Fit;
    return image;
}

ui::Image& Icon(ui::Builder parent, std::string_view icon, float size, Color color)
{
    auto& image = Picture(parent, "Icon", IconSprite(icon));
    image.color = color;
    ui::Builder(image).Size(size, size);
    return image;
}

ui::Image& Backdrop(ui::Builder parent)
{
    auto& image = parent.Child("Backdrop").Stretch().Add<ui::Image>(Sprite::Load("Textures/backdrop"));
    image.aspect = ui::Image::Aspect::Cover;
    return image;
}

ui::Builder Rule(ui::Builder parent)
{
    return parent.Child("Rule").Height(3).Add<ui::Image>(Shape("rule"));
}

ui::Builder Spinner(ui::Builder parent, float size)
{
    const auto spinner = parent.Child("Spinner").Size(size, size);
    spinner.Add<ui::Image>(Shape("spinner"), kCyan);
    return spinner.Add<Spin>();
}

ui::Builder Spacer(ui::Builder parent)
{
    return parent.Child("Spacer").Grow();
}

ui::Builder Plate(ui::Builder parent, std::string name, Color color)
{
    return parent.Child(std::move(name)).Add<ui::Image>(Shape("plate").Sliced(kRim), color);
}

ui::Builder Framed(ui::Builder object)
{
    object.Add<ui::Image>(Shape("panel").Sliced(36)).raycastTarget = true;
    return object;
}

ui::Builder FocusFrame(ui::Builder parent)
{
    return parent.Child("FocusFrame").Floating().Stretch().Add<ui::Image>(Shape("focus").Sliced(24));
}

// Each call adds a ground and a label, so it is meant for a new button. The padding of 3 above and
// 8 below leaves 57 of the 68 units, with the middle at 31.5 from the top and not at 34.
void Dress(ui::Button& button, std::string_view key, ButtonStyle style, std::string_view icon)
{
    // The ground has a lip at the bottom, so the label stands a little above the middle.
    const auto ui = ui::Builder(button).Height(kButtonHeight).Row(12, {18, 3, 18, 8});
    button.background = &ui.Add<ui::Image>(ButtonSprite(style));
    if (!icon.empty())
        Icon(ui, icon);
    button.label = &Label(ui, "Text", TextStyle::Button, key);
}

ui::Button& IconButton(ui::Builder parent, std::string name, Sprite icon, ButtonStyle style, float size)
{
    const auto ui = parent.Child(std::move(name)).Size(size, size);
    auto& button = ui.Add<ui::Button>();
    button.background = &ui.Add<ui::Image>(ButtonSprite(style));
    // The picture takes 56% of the side, about 38 units at 68, and moves up by 2 to allow for the
    // lip of the ground.
    ui::Builder(Picture(ui, "Icon", std::move(icon))).Pin(ui::kCenter, {0, 2}).Size(size * 0.56f, size * 0.56f);
    return button;
}

ui::Button& Link(ui::Builder parent, std::string name, std::string_view key)
{
    const auto ui = parent.Child(std::move(name)).Height(48).Row(0, Insets::Of(kSmallGap, 0));
    auto& button = ui.Aligned(ui::Align::Center, ui::Align::Center).Add<ui::Button>();
    button.label = &Label(ui, "Text", TextStyle::Body, key);
    button.label->color = kCyan;
    // The line is a child of the label, so it is as wide as the label. Its anchors have no height;
    // the top inset of -2 makes it 2 thick.
    ui::Builder(*button.label)
        .Child("Underline")
        .Anchors(ui::kBottomLeft, ui::kBottomRight, {0, -2, 0, 0})
        .Add<ui::Image>(Sprite(), kCyan);
    return button;
}

ui::Toggle& Toggle(ui::Builder parent, std::string name, std::string_view key)
{
    const auto ui = parent.Child(std::move(name)).Row(kGap, Insets::All(kSmallGap));
    auto& toggle = ui.Aligned(ui::Align::Start, ui::Align::Center).Add<ui::Toggle>();
    const auto box = ui.Child("Box").Size(44, 44);
    box.Add<ui::Image>(Shape("well").Sliced(kRim));
    toggle.checkmark = box.Child("Checkmark").Stretch(Insets::All(6)).Hidden();
    toggle.checkmark->Add<ui::Image>(Shape("check"), kGold);
    toggle.label = &Label(ui, "Text", TextStyle::Body, key);
    toggle.label->alignment = ui::TextAnchor::MiddleLeft;
    ui::Builder(*toggle.label).Grow();
    return toggle;
}

ui::Slider& Slider(ui::Builder parent, std::string name)
{
    auto& slider = Track(parent, std::move(name), kRowHeight);
    // The handle stands out above and below the bar by (52 - 18) / 2 = 17 units.
    slider.handle = ui::Builder(slider).Child("Handle").Size(30, 52);
    slider.handle->Add<ui::Image>(ButtonSprite(ButtonStyle::Primary));
    return slider;
}

ui::Slider& ProgressBar(ui::Builder parent, std::string name)
{
    auto& bar = Track(parent, std::move(name), kTrackHeight);
    bar.interactable = false;
    bar.raycastTarget = false;
    return bar;
}

ui::InputField& InputField(ui::Builder parent, std::string name, std::string_view placeholderKey)
{
    const auto ui = parent.Child(std::move(name)).Height(kRowHeight);
    auto& field = ui.Add<ui::InputField>();
    ui.Add<ui::Image>(Shape("well").Sliced(kRim));
    const auto viewport = ui.Child("Viewport").Stretch(Insets::Of(kGap, 4));
    viewport.Add<ui::RectMask>();
    field.placeholder = &Label(viewport, "Placeholder", TextStyle::Body, placeholderKey);
    field.placeholder->color = kDimText;
    field.label = &Label(viewport, "Text");
    // Both texts fill the same viewport with the same alignment, so what is typed starts where the
    // placeholder stood.
    for (ui::Text* text : {field.placeholder.get(), field.label.get()}) {
        text->alignment = ui::TextAnchor::MiddleLeft;
        ui::Builder(*text).Stretch();
    }
    return field;
}

ui::Dropdown& Dropdown(ui::Builder parent, std::string name)
{
    const auto ui = parent.Child(std::move(name)).Height(kRowHeight).Row(kSmallGap, {kGap, 3, kGap, 8});
    auto& dropdown = ui.Add<ui::Dropdown>();
    ui.Add<ui::Image>(ButtonSprite(ButtonStyle::Plain));
    dropdown.captionText = &Label(ui, "Text", TextStyle::Button);
    // The caption takes the spare width, which pushes the arrow to the right end.
    ui::Builder(*dropdown.captionText).Grow();
    Icon(ui, "down", 26, kCyan);
    dropdown.buildList = BuildDropdownList;
    return dropdown;
}

ui::ScrollView& ScrollList(ui::Builder parent, std::string name)
{
    const auto ui = parent.Child(std::move(name));
    auto& view = ui.Add<ui::ScrollView>();
    view.barColor = kCyan;
    // The padding leaves room for the focus frame and the bar.
    view.content = ui.Child("Content").Column(10, Insets::Of(kGap, 10)).Aligned(ui::Align::Start);
    return view;
}

} // namespace zarnok::theme
