#pragma once

#include "platform/ui/Builder.h"

namespace zarnok::ui {
class Dropdown;
class InputField;
class ScrollView;
} // namespace zarnok::ui

/// The look of the app, and the pieces that layouts are made of. Each piece adds one child called `name` to `parent`.
/// A `key` is looked up in the string table; an empty one leaves the text to the screen's code.
namespace zarnok::theme {

inline constexpr Color kNight = Color::Hex(0x0B0D21);
inline constexpr Color kPanel = Color::Hex(0x161A3A);
inline constexpr Color kRaised = Color::Hex(0x252B5C);
inline constexpr Color kCyan = Color::Hex(0x35E0F2);
inline constexpr Color kMagenta = Color::Hex(0xFF3D7F);
inline constexpr Color kGold = Color::Hex(0xFFC933);
inline constexpr Color kGreen = Color::Hex(0x2FBF71);
inline constexpr Color kRed = Color::Hex(0xE5484D);
inline constexpr Color kBlue = Color::Hex(0x3FA3F8);
inline constexpr Color kText = Color::Hex(0xF4F6FF);
inline constexpr Color kDimText = Color::Hex(0x9AA3D0);

// In canvas units; the canvas is at least 1280 x 720.
inline constexpr float kSmallGap = 8;
inline constexpr float kGap = 16;
inline constexpr float kMargin = 32;
inline constexpr float kButtonHeight = 68;
inline constexpr float kRowHeight = 60;
inline constexpr float kIconSize = 36;

enum class TextStyle { Title, Heading, Body, Caption, Button };
enum class ButtonStyle {
    Primary, ///< The one thing to do next.
    Plain,
    Green,
    Red,
    Blue,
    Pale ///< For a dark label.
};

/// Loads the typeface.
Status Load();

/// "Textures/Icons/" + name.
Sprite IconSprite(std::string_view name);
/// A shape of the theme: "check", "close", "disc", "rule", "spinner".
Sprite Shape(std::string_view name);
Sprite ButtonSprite(ButtonStyle style);

ui::Text& Label(ui::Builder parent, std::string name, TextStyle style = TextStyle::Body, std::string_view key = {});
/// Keeps its proportions inside whatever size it is given.
ui::Image& Picture(ui::Builder parent, std::string name, Sprite sprite);
ui::Image& Icon(ui::Builder parent, std::string_view icon, float size = kIconSize, Color color = kText);
/// The night street, covering the parent.
ui::Image& Backdrop(ui::Builder parent);
/// A thin neon line across a column.
ui::Builder Rule(ui::Builder parent);
ui::Builder Spinner(ui::Builder parent, float size = 72);
/// Takes up the room left over in a row or column.
ui::Builder Spacer(ui::Builder parent);
/// A flat ground for a list row or a group of labels.
ui::Builder Plate(ui::Builder parent, std::string name, Color color = kRaised);
/// Draws the framed ground of a dialog on `object`, and makes it take touches.
ui::Builder Framed(ui::Builder object);
/// The frame around the widget that has the focus. It fills its parent.
ui::Builder FocusFrame(ui::Builder parent);

/// Gives any kind of button the theme's look: a ground, an optional icon, and a label named "Text".
void Dress(ui::Button& button, std::string_view key, ButtonStyle style, std::string_view icon);

template <class T = ui::Button>
T& Button(ui::Builder parent, std::string name, std::string_view key = {}, ButtonStyle style = ButtonStyle::Plain,
          std::string_view icon = {})
{
    T& button = parent.Child(std::move(name)).Add<T>();
    Dress(button, key, style, icon);
    return button;
}

/// A square button with a picture and no label.
ui::Button& IconButton(ui::Builder parent, std::string name, Sprite icon, ButtonStyle style = ButtonStyle::Plain,
                       float size = kButtonHeight);
/// Underlined text that can be pressed.
ui::Button& Link(ui::Builder parent, std::string name, std::string_view key = {});
/// A tick box with its label to the right.
ui::Toggle& Toggle(ui::Builder parent, std::string name, std::string_view key = {});
ui::Slider& Slider(ui::Builder parent, std::string name);
/// A slider without a handle, which the player cannot move.
ui::Slider& ProgressBar(ui::Builder parent, std::string name);
ui::InputField& InputField(ui::Builder parent, std::string name, std::string_view placeholderKey = {});
ui::Dropdown& Dropdown(ui::Builder parent, std::string name);
/// A vertical list. Add its rows to `ui::Builder(*view.content)`, which is a column.
ui::ScrollView& ScrollList(ui::Builder parent, std::string name);

} // namespace zarnok::theme
