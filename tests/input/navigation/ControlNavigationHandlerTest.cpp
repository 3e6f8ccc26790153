/*
 * Checks how focus moves through a screen by keys and pads, when the focus frame is drawn, and
 * which input reaches the focused button. A small dialog with numbered buttons gives the tests
 * known links to follow. It takes the name of a real dialog because the handler's table must hold
 * an entry for each screen, which the first test verifies.
 */
#include "input/navigation/ControlNavigationHandler.h"

#include "frame/GameManager.h"
#include "frame/theme/DialogPanel.h"
#include "input/touch/TouchControlManager.h"
#include "platform/storage/Resources.h"
#include "platform/ui/ScrollView.h"
#include "tests/support/TestApp.h"
#include "tools/drive/Catalog.h"

namespace zarnok {
namespace {

/// A list of the buttons "0", "1" and so on, each linked to the next. It borrows the entry of a real dialog.
class Buttons final : public BaseGameDialog {
public:
    // The count fixes the size of the list here, and Build later fills each place with its button.
    explicit Buttons(int count) : items(count) {}

    void Build(ui::Builder ui) override
    {
        object().name = "DialogInformation";
        const auto list = theme::DialogPanel(ui).ScrollingBody();
        for (std::size_t i = 0; i < items.size(); ++i) {
            items[i] = &theme::Button(list, std::to_string(i));
            // Explicit mode leaves the links set here as the ways to move, whatever the layout. A
            // link is made from the button before, once the next one exists.
            items[i]->navigation.mode = ui::Navigation::Mode::Explicit;
            if (i > 0)
                items[i - 1]->navigation.down = items[i];
        }
    }

    std::vector<Ref<ui::Button>> items;
};

Buttons& OpenButtons(int count)
{
    StartApp();
    return *GameManager::OpenDialog<Buttons>("", count);
}

TEST(ControlNavigation, EveryScreenHasAnEntry)
{
    const auto table = json::ParseObject(*resources::LoadText(ControlNavigationHandler::controlnavigationfile));
    ASSERT_TRUE(table);
    // Scenes are listed by hand, while the dialogs come from the catalog, so a new dialog is
    // checked without a change here.
    std::vector<std::string> screens{"AgeGate", "ChooseGame", "MainMenu", "Splash", "TutorialFlow"};
    for (const DialogTemplate& dialog : drive::AllDialogs())
        screens.push_back(dialog.Name());
    for (const std::string& screen : screens)
        EXPECT_TRUE(json::FindInt(*table, screen)) << screen << " is not in controlnavigationfile.json";
}

TEST(ControlNavigation, LinksSkipHiddenButtonsAndARingOfThemLeadsNowhere)
{
    Buttons& dialog = OpenButtons(5);
    for (const int hidden : {1, 3, 4})
        dialog.items[hidden]->SetActive(false);
    // Button 2 now leads to 3, then 4, then 3 again, all of them hidden. The search must notice
    // the ring and give no link, whereas 0 passes over the hidden 1 and reaches 2.
    dialog.items[4]->navigation.down = dialog.items[3];
    ControlNavigationHandler::Instance()->SetNewStateName(dialog.object());

    EXPECT_EQ(dialog.items[2]->navigation.down.get(), nullptr);
    EXPECT_TRUE(Drive("expect focus 0\n pad dpad/down\n expect focus 2\n pad dpad/down\n expect focus 2"));
}

TEST(ControlNavigation, TheFrameShowsForKeysAndPadsAndComesBackAfterATouch)
{
    Buttons& dialog = OpenButtons(3);
    // Focus and frame are separate: button 0 has the focus at first without a frame. The touch
    // hides the frame but keeps the focus, so plugging in a pad shows it on 1 again.
    EXPECT_TRUE(Drive(R"(
        expect focus 0
        expect hidden FocusFrame
        key Down
        expect visible 1/FocusFrame
        tap at 0.02 0.5
        expect hidden FocusFrame
        plug
        expect visible 1/FocusFrame)"));

    // Hiding the focused button must move the focus to one that can still be seen.
    dialog.items[1]->SetActive(false);
    EXPECT_TRUE(Drive("expect visible 0/FocusFrame"));
}

TEST(ControlNavigation, KeysPressTheFocusedButtonExceptWhileTheGameHasThem)
{
    int clicks = 0;
    OpenButtons(1).items[0]->onClick.Add(nullptr, [&] { ++clicks; });
    ASSERT_TRUE(Drive("expect focus 0\n key Return\n key Space\n pad select"));
    EXPECT_EQ(clicks, 3);

    // Showing the touch controls hands the pad to the game, so the press no longer clicks and the
    // count stays at 3.
    TouchControlManager::SetCanShowControl(true);
    ASSERT_TRUE(Drive("pad buttonSouth\n expect hidden FocusFrame"));
    EXPECT_EQ(clicks, 3);
}

TEST(ControlNavigation, AListScrollsByAsMuchAsTheFocusIsDownIt)
{
    const auto* list = OpenButtons(13).object().GetInChildren<ui::ScrollView>();
    ASSERT_TRUE(Drive("steer 6\n expect visible 6/FocusFrame"));
    // Button 6 is halfway down a list that runs from 0 to 12, and 6 / 12 is 0.5.
    EXPECT_FLOAT_EQ(list->NormalizedPosition().y, 0.5f);
}

} // namespace
} // namespace zarnok
