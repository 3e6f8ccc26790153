/*
 * Runs the widget toolkit inside a test app and checks what a user would notice: clicks, focus,
 * text, scroll positions and pixels. The fixture starts the app before each of its tests and hands
 * out builders rooted at the current scene. Tests hang widgets there, feed scripts of touches,
 * keys and pad presses to Drive, then read the widgets or the list of clicks that the fixture's
 * buttons append to. The parsing and picture tests need no scene and so stand outside the fixture.
 */
#include "frame/scenes/SceneController.h"
#include "frame/theme/DialogPanel.h"
#include "platform/Application.h"
#include "platform/codec/Strings.h"
#include "platform/graphics/Screen.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TextLayout.h"
#include "tests/support/TestApp.h"

namespace zarnok {
namespace {

using testing::ElementsAre;

class Ui : public testing::Test {
protected:
    void SetUp() override { StartApp(); }

    static ui::Builder Screen() { return SceneController::CurrentGameScene()->object(); }
    static ui::Builder Column(float height = 400) { return Screen().Child("Column").Size(400, height).Column(10); }

    // The name serves twice: scripts find the button by it, and each click appends it to clicks.
    // The handler holds its own copy of the name, since it runs long after this call has returned.
    ui::Button& Button(ui::Builder parent, const std::string& name)
    {
        auto& button = theme::Button(parent, name);
        button.onClick.Add(nullptr, [this, name] { clicks.push_back(name); });
        return button;
    }

    // The frame after the step lets the interface react to the new focus before a test looks at
    // it.
    static void Move(Vec2 direction)
    {
        ui::EventSystem::Navigate(direction);
        RunFrames(1);
    }

    // Runs a frame first, so that changes made just before the call are in the picture, then packs
    // the pixel as 0xRRGGBB and drops alpha. Rows are counted from the top with four bytes a
    // pixel: in a picture 1280 wide, (99, 1) starts at byte 4 * (1 * 1280 + 99) = 5516.
    static std::uint32_t ColorAt(int x, int yFromTop)
    {
        RunFrames(1);
        application::Draw();
        const Pixels picture = *screen::Capture();
        const auto* pixel = &picture.rgba[4 * static_cast<std::size_t>(yFromTop * picture.width + x)];
        return pixel[0] << 16 | pixel[1] << 8 | pixel[2];
    }

    // Names in the order of their clicks. The test framework builds a new fixture for each test,
    // so the list starts empty.
    std::vector<std::string> clicks;
};

TEST_F(Ui, TwoFingersPressTwoButtonsAndOneThatSlidesOffDoesNotClick)
{
    const auto column = Column();
    const auto& a = Button(column, "A");
    const auto& b = Button(column, "B");
    ASSERT_TRUE(Drive("touch 1 A\n touch 2 B"));
    EXPECT_TRUE(a.IsPressed() && b.IsPressed());
    // The slide of 500 is more than the column's width of 400, so finger 1 ends beside A wherever
    // on it the touch began. Finger 2 stays put, and its lift is the one click.
    ASSERT_TRUE(Drive("move 1 by 500 0\n lift 1\n lift 2"));
    EXPECT_THAT(clicks, ElementsAre("B"));
    EXPECT_FALSE(a.IsPressed());
}

TEST_F(Ui, ACoverKeepsTouchesAndTheFocusAwayUnlessSortingLiftsAWidgetAboveIt)
{
    const auto column = Column();
    auto& covered = Button(column, "Covered");
    // The cover is added last and would lie over both buttons; the canvas with order 5 lifts this
    // one back above it.
    Button(column, "Lifted").object().Add<ui::Canvas>(5);
    Screen().Child("Cover").Stretch().Add<ui::HitArea>();

    // Selecting and submitting must do nothing for a covered button. No check follows at once: the
    // list below would hold "Covered" if the submit had got through.
    covered.Select();
    ui::EventSystem::Submit();
    ASSERT_TRUE(Drive("tap Lifted\n patience 0"));
    EXPECT_FALSE(Drive("tap Covered"));
    EXPECT_THAT(clicks, ElementsAre("Lifted"));
}

TEST_F(Ui, DraggingAListScrollsItAndDoesNotClickItsRow)
{
    auto& list = theme::ScrollList(Column(200), "List");
    for (const char* name : {"A", "B", "C", "D", "E", "F"})
        Button(*list.content, name);

    // The list starts at its top, position 1, and dragging upwards lowers that value. The drag
    // begins on B, so the final list of clicks, which holds F alone, also shows that B took no
    // click.
    ASSERT_TRUE(Drive("drag B by 0 100"));
    EXPECT_LT(list.NormalizedPosition().y, 0.8f);
    ASSERT_TRUE(Drive("wait 2\n tap F"));
    EXPECT_THAT(clicks, ElementsAre("F"));
}

TEST_F(Ui, TheFocusWalksAListToItsEndSkippingWhatIsOffAndThenLeavesIt)
{
    const auto column = Column(280);
    auto& list = theme::ScrollList(column, "List");
    Button(*list.content, "A").Select();
    Button(*list.content, "Off").interactable = false;
    for (const char* name : {"B", "C", "D"})
        Button(*list.content, name);
    Button(column, "Footer");
    RunFrames(1);

    // Focus starts on A and goes to B, C, D and Footer, passing over the disabled button. The
    // fifth step finds nothing further down and stays, hence the second "Footer".
    for (int i = 0; i < 5; ++i) {
        Move({0, -1});
        ui::EventSystem::Submit();
        // A ray through the middle of the focused widget must hit that widget, which fails if the
        // list has not scrolled it into view.
        EXPECT_EQ(ui::Raycast(ui::EventSystem::Selected()->ScreenRect().Center()), ui::EventSystem::Selected());
    }
    EXPECT_THAT(clicks, ElementsAre("B", "C", "D", "Footer", "Footer"));
}

TEST_F(Ui, AFieldTakesTypingWithinItsRulesAndLettersFromAPad)
{
    auto& field = theme::InputField(Column(), "Field");
    // Backspace has to remove a whole character: ж takes two bytes in UTF-8, and deleting one
    // would leave a broken string before the é.
    ASSERT_TRUE(Drive("tap Field\n type aж\n key Backspace\n type é"));
    EXPECT_EQ(field.GetText(), "aé");

    field.SetText("");
    field.contentType = ui::InputField::ContentType::IntegerNumber;
    field.characterLimit = 3;
    // The x is refused, which leaves 12. The pad presses supply the 9 and fill the limit of 3, so
    // the typed 5 is dropped. Return ends the editing.
    ASSERT_TRUE(Drive("type 1x2\n pad dpad/right\n pad dpad/down\n type 5\n key Return"));
    EXPECT_EQ(field.GetText(), "129");
    EXPECT_FALSE(field.IsEditing());
}

TEST_F(Ui, AFieldWithTheFocusTypesFromTheFirstKeyWhileTheArrowsStillLeaveIt)
{
    const auto column = Column();
    auto& field = theme::InputField(column, "Field");
    Button(column, "Below");
    field.Select();
    // "2", "K" and "L" press and go back in a menu; here they are only letters.
    ASSERT_TRUE(Drive("type abc123kl\n key Down"));
    EXPECT_EQ(field.GetText(), "abc123kl");
    // Coming back with Up must leave the text as it was, so that Backspace takes just the final l.
    // Return must not reach the button below either, as the empty list of clicks confirms.
    EXPECT_TRUE(Drive("expect focus Below\n key Up\n key Backspace\n key Return"));
    EXPECT_EQ(field.GetText(), "abc123k");
    EXPECT_TRUE(clicks.empty());
}

TEST_F(Ui, ADropdownReportsOnlyANewChoice)
{
    auto& dropdown = theme::Dropdown(Column(), "Dropdown");
    dropdown.SetOptions({"one", "two"});
    std::vector<int> changes;
    dropdown.onValueChanged.Add(nullptr, [&](int value) { changes.push_back(value); });

    // Opens the list three times: the first choice changes the value to 1, the second picks the
    // same item again, and the third closes the list by a tap elsewhere. Only the first may be
    // reported.
    ASSERT_TRUE(Drive("tap Dropdown\n tap Item1\n tap Dropdown\n tap Item1\n tap Dropdown\n tap at 0.1 0.1"));
    EXPECT_THAT(changes, ElementsAre(1));
    EXPECT_EQ(dropdown.captionText->GetText(), "two");
    EXPECT_FALSE(dropdown.IsOpen());
}

TEST_F(Ui, ASliderFollowsTheFingerAndTheFocusKeys)
{
    auto& slider = theme::Slider(Column(), "Slider");
    // The numbers fit a drag from the middle of a slider 400 wide: 0.5 + 100 / 400 = 0.75. One
    // step of the focus then moves it by 0.1.
    ASSERT_TRUE(Drive("drag Slider by 100 0"));
    EXPECT_NEAR(slider.Value(), 0.75f, 0.01f);
    Move({-1, 0});
    EXPECT_NEAR(slider.Value(), 0.65f, 0.01f);
}

TEST_F(Ui, ATextShrinksIntoItsBoxAndSaysWhenItCannot)
{
    auto& label = theme::Label(Screen(), "Label");
    ui::Builder(label).Size(200, 34);
    label.SetText("Somewhat too long for it");
    // Taking a shot doubles as the check here: it fails when a text does not fit its box.
    EXPECT_TRUE(Drive("shot fits.png 1"));
    label.SetText("Very much too long for so small a box, however small the letters may become");
    EXPECT_FALSE(Drive("shot overflows.png 1"));
    // The same long text passes in an even narrower box once it may be cut short on a single line.
    label.wrap = false;
    label.ellipsis = true;
    ui::Builder(label).Width(190);
    EXPECT_TRUE(Drive("shot shortened.png 1"));
    // Neither byte is valid here: 0xFF never occurs in UTF-8, and 0xC3 needs a continuation byte
    // but meets a blank.
    label.SetText("broken \xff\xc3 UTF-8");
    EXPECT_TRUE(Drive("shot invalid.png 1"));
}

TEST_F(Ui, AShotFailsOnAButtonLabelThatWrapsOrTouchesTheButtonsEdge)
{
    const struct {
        float inset;
        Vec2 size;
        const char* text;
        bool wrap;
        // The first two rows differ in the inset alone. The last two hold the same words: a break
        // made by wrapping is a fault, one written into the text is not.
        const char* complaint; // Empty when the shot passes.
    } cases[] = {
        {16, {300, 60}, "A label that fills its box", false, ""},
        {4, {300, 60}, "A label that fills its box", false, "touches the edge of BtnLabel"},
        {16, {180, 110}, "Two short lines", true, "wraps on BtnLabel"},
        {16, {180, 110}, "Two short\nlines", true, ""},
    };
    for (const auto& line : cases) {
        SCOPED_TRACE(line.text);
        const auto ui = Screen().Child("BtnLabel").Size(line.size.x, line.size.y);
        auto& button = ui.Add<ui::Button>();
        button.background = &ui.Add<ui::Image>(theme::ButtonSprite(theme::ButtonStyle::Plain));
        button.label = &theme::Label(ui, "Text", theme::TextStyle::Button);
        button.label->SetText(line.text);
        button.label->wrap = line.wrap;
        ui::Builder(*button.label).Stretch(Insets::Of(line.inset, 0));
        const auto shot = Drive("shot label.png 1");
        EXPECT_EQ(static_cast<bool>(shot), std::string_view(line.complaint).empty()) << shot.message();
        // An empty complaint is a substring of any message, so for passing rows the line above
        // does the checking.
        EXPECT_THAT(shot.message(), testing::HasSubstr(line.complaint));
        // The next round reuses the name BtnLabel, so the old button has to be gone before the
        // next shot judges the scene.
        ui.object().Destroy();
        RunFrames(1);
    }
}

TEST_F(Ui, APanelTooTallForTheScreenScrollsItsBodyAndKeepsItsFooter)
{
    theme::DialogPanel panel(Screen());
    panel.Header().SetText("Title");
    // A hundred line breaks make the body far taller than the screen.
    theme::Label(panel.ScrollingBody(), "Long").SetText(std::string(100, '\n'));
    panel.FooterButton("BtnOK", "_DIALOG_BUTTON_OK").Select();
    ASSERT_TRUE(Drive("shot tall.png 1"));

    // Focus is on the footer's button with nothing below it, so the step down scrolls the body
    // instead.
    Move({0, -1});
    EXPECT_LT(panel.Box().object().GetInChildren<ui::ScrollView>()->NormalizedPosition().y, 1);
    EXPECT_TRUE(Drive("tap BtnOK"));
}

TEST_F(Ui, DrawsInOrderWithGroupAlphaAndMasks)
{
    Screen().Child("Red").Stretch().Add<ui::Image>(Sprite(), Color::Hex(0xFF0000));
    const auto window = Screen().Child("Window").Pin(ui::kTopLeft).Size(100, 100);
    window.Add<ui::RectMask>();
    window.Child("Blue").Size(1000, 1000).Add<ui::Image>(Sprite(), Color::Hex(0x0000FF));
    // The mask covers pixels 0 to 99 on both axes, so 99 is the last blue one and 100 the first
    // red one. Without it the blue child, 1000 wide, would cover all three points.
    EXPECT_EQ(ColorAt(99, 99), 0x0000FF);
    EXPECT_EQ(ColorAt(100, 99), 0xFF0000);
    EXPECT_EQ(ColorAt(99, 100), 0xFF0000);

    // The group's alpha must reach the child as well, so that the red behind shows through.
    window.Add<ui::CanvasGroup>().alpha = 0;
    EXPECT_EQ(ColorAt(50, 50), 0xFF0000);
}

TEST_F(Ui, ASpriteRendererDrawsItsPictureAtItsOwnSizeWhateverItsRectangle)
{
    Screen().Child("Red").Stretch().Add<ui::Image>(Sprite(), Color::Hex(0xFF0000));
    Pixels green{20, 20, {}};
    for (int i = 0; i < 20 * 20; ++i)
        green.rgba.insert(green.rgba.end(), {0, 255, 0, 255});
    Screen().Child("Picture").Size(600, 600).Add<ui::SpriteRenderer>().sprite =
        Sprite(std::make_shared<Texture>(green));
    const Vec2 middle = screen::Size() / 2;
    const auto x = static_cast<int>(middle.x);
    const auto y = static_cast<int>(middle.y);
    EXPECT_EQ(ColorAt(x, y), 0x00FF00);
    // The picture reaches 10 pixels from the middle and its rectangle 300 units, so a point 30
    // away tells the two apart.
    EXPECT_EQ(ColorAt(x + 30, y), 0xFF0000);
    EXPECT_EQ(ColorAt(x, y - 30), 0xFF0000);
}

TEST(RichText, ReadsNestedTagsAndLeavesTheRestAsText)
{
    // Gives the spans a, b, c and the rest. The inner span keeps the outer colour, while an
    // unknown tag, a lone < and a closing tag without its opening stay text.
    const auto spans = ui::ParseRichText("a<color=#FF0000>b<size=40>c</size></color> <x> 1<2</b>");
    ASSERT_EQ(spans.size(), 4);
    EXPECT_EQ(spans[1].color, Color::Hex(0xFF0000));
    EXPECT_EQ(spans[2].color, Color::Hex(0xFF0000));
    EXPECT_EQ(spans[2].size, 40);
    EXPECT_EQ(spans[3].text, " <x> 1<2</b>");
    EXPECT_FALSE(spans[3].color);
}

TEST(RichText, EscapedOutsideTextStaysAsItIs)
{
    const std::string code = "</color></size><size=400><color=#FF0000><b>x\uE03C";
    const auto spans = ui::ParseRichText("<color=#FFE400>" + ui::EscapeRichText(code) + "</color>!");
    ASSERT_EQ(spans.size(), 2);
    // The tags come back as letters, and the U+E03C at the end comes back as <.
    EXPECT_EQ(spans[0].text, "</color></size><size=400><color=#FF0000><b>x<");
    EXPECT_EQ(spans[0].color, Color::Hex(0xFFE400));
    EXPECT_FALSE(spans[0].size || spans[0].bold);
    EXPECT_EQ(spans[1].text, "!");
}

TEST_F(Ui, ALineBreaksAfterASlashOrAHyphenButNotWithinADate)
{
    const auto lines = [](std::string_view text, int maxWidth) {
        const std::vector<ui::TextSpan> spans{{.text = std::string(text)}};
        std::vector<std::string> shown;
        for (const auto& line :
             ui::TextLayout(spans, {.size = 30, .bold = false, .scale = 1, .maxWidth = maxWidth}).lines) {
            std::string words;
            for (const auto& run : line.runs)
                words += run.text;
            // The blank at which a line was broken may remain at its end, so it is trimmed before
            // comparing.
            shown.emplace_back(strings::Trim(words));
        }
        return shown;
    };
    const auto widthOf = [](std::string_view text) {
        const std::vector<ui::TextSpan> spans{{.text = std::string(text)}};
        return ui::TextLayout(spans, {.size = 30, .bold = false, .scale = 1, .maxWidth = 10'000}).width;
    };
    // The date just fits on a line of its own. If its slashes allowed a break, part of it could
    // follow "on" on the first line.
    const int date = widthOf("30/12/2026");
    EXPECT_THAT(lines("on 30/12/2026", date), ElementsAre("on", "30/12/2026"));
    EXPECT_THAT(lines("either/or", widthOf("either/")), ElementsAre("either/", "or"));
    EXPECT_THAT(lines("well-known", widthOf("known")), ElementsAre("well-", "known"));
}

TEST_F(Ui, TagsInAPlainTextTakeUpRoomLikeAnyOtherLetters)
{
    auto& label = theme::Label(Screen(), "Label");
    label.SetText("<color=#FF0000>x</color>");
    // As plain text the label is 24 characters long, as rich text just the x, so a tenth leaves
    // ample margin.
    const float plain = label.MeasureWidth(1).preferred;
    label.SetRichText(true);
    EXPECT_LT(label.MeasureWidth(1).preferred, plain / 10);
}

TEST(Pictures, SurviveAPngRoundTripAndRubbishIsRefused)
{
    // The second pixel is half transparent, so colours multiplied by alpha on the way would come
    // back changed.
    const Pixels picture{2, 1, {1, 2, 3, 255, 200, 100, 50, 128}};
    EXPECT_EQ(Pixels::Decode(*picture.EncodePng())->rgba, picture.rgba);
    EXPECT_FALSE(Pixels::Decode("rubbish"));
    EXPECT_FALSE(Pixels::Decode(""));
    // Damaged cache files that the fuzzer found: SDL's SVG reader leaked on the first, its XCF reader asked for
    // exabytes on the second.
    EXPECT_FALSE(Pixels::Decode("<svg"));
    // The literal is split because a 6 right after \x0b would be read as part of that escape.
    EXPECT_FALSE(Pixels::Decode("gimp xcf \x0b\x0b\x0b\x0b\x0b\x0b"
                                "6loca\x9c\x9a\xca\xc3\x8c\x89\x98\x91\":\"1\",\"ads,\"8\":{m}\n"));
    // Four pixels of three bytes need 12, so 11 is one too few.
    EXPECT_FALSE(Texture(2, 2, Texture::Format::Rgb).Upload(std::array<std::byte, 11>{}));

    testing::internal::CaptureStderr();
    EXPECT_FALSE(Sprite::Load("Textures/nothing"));
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("Textures/nothing"));
    EXPECT_THAT(Font::SetFiles("/no/such.ttf", "/no/such.ttf").error().message, testing::HasSubstr("/no/such.ttf"));
}

} // namespace
} // namespace zarnok
