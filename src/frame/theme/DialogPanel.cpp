/*
 * Builds a dialog as a column of three hidden sections, which the calls that fill them switch on.
 */
#include "frame/theme/DialogPanel.h"

#include "platform/ui/ScrollView.h"

namespace zarnok::theme {
namespace {

constexpr float kCloseSize = 56;

ui::Builder Shown(ui::Builder part)
{
    part.object().SetActive(true);
    return part;
}

} // namespace

// The sections are created together so that they stay in the order header, body, footer whichever
// is asked for first. _box must stay declared before them, for members are initialised in that
// order.
DialogPanel::DialogPanel(ui::Builder dialog, float width)
    : _box(Framed(dialog.Child("Panel")).Width(width).Column(kGap, {40, 24, 40, 36})),
      _header(_box.Child("Header").Column(kSmallGap).Hidden()),
      _body(_box.Child("Body").Column(kGap, Insets::Of(0, kSmallGap)).Hidden()),
      _footer(_box.Child("Footer").Row(kGap).Hidden())
{
    _box.Add<ui::ContentSizeFitter>().margin = Vec2{kGap, kGap};
}

ui::Text& DialogPanel::Header(std::string_view key)
{
    const auto line = Shown(_header).Child("TitleLine").Height(kCloseSize);
    auto& title = Label(line, "Title", TextStyle::Title, key);
    title.SetCapitals(true);
    // Room for the close button is kept on both sides, not just the right, so that the title stays
    // centred.
    ui::Builder(title).Stretch(Insets::Of(kCloseSize, 0));
    Rule(_header);
    return title;
}

ui::Button& DialogPanel::CloseButton()
{
    auto& button = IconButton(_box, "Close", Shape("close"), ButtonStyle::Plain, kCloseSize);
    ui::Builder(button).Floating().Pin(ui::kTopRight, {-22, -22});
    return button;
}

ui::Builder DialogPanel::Body()
{
    return Shown(_body);
}

ui::Text& DialogPanel::Paragraph(std::string_view key)
{
    return Label(Body(), "Content", TextStyle::Body, key);
}

ui::Builder DialogPanel::ScrollingBody()
{
    return *ScrollList(Body(), "List").content;
}

ui::Builder DialogPanel::Footer()
{
    return Shown(_footer);
}

ui::Button& DialogPanel::FooterButton(std::string name, std::string_view key, ButtonStyle style)
{
    // Asking for the footer here also shows it.
    auto& button = Button(Footer(), std::move(name), key, style);
    ui::Builder(button).Grow();
    return button;
}

} // namespace zarnok::theme
