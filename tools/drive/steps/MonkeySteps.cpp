/*
 * Takes random steps from a seed and then checks that the app can still be brought back to a
 * resting place. Each step is made as text and run like a scripted one, so the printed lines can
 * be used as steps again. The choice depends on what is on the screen as well as on the generator,
 * so the same seed repeats a run only as far as the app behaves the same.
 */
#include "platform/Application.h"
#include "platform/codec/Strings.h"
#include "platform/graphics/Screen.h"
#include "platform/scene/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Selectable.h"
#include "services/web_views/WebviewManager.h"
#include "tools/drive/Lookup.h"

#include <random>

namespace zarnok::drive {
namespace {

/// Uses the app at random. It prints each step before it takes it, so that a crash leaves its trail.
class Monkey {
public:
    explicit Monkey(unsigned seed) : _random(seed) {}

    Status Play(int count)
    {
        for (int i = 0; i < count && !application::IsQuitting(); ++i) {
            Take(AnyStep());
            // Two of the six choices are 0, so about a third of the steps are followed at once by
            // the next, without a frame between.
            RunFrames(Pick({0, 0, 1, 5, 20, 40}));
            if (i % kStepsBetweenDrawings == 0) {
                application::Draw();
                screen::Present();
            }
        }
        // A random step may have left the network off, and the way out should not depend on that.
        Take("network on");
        return FindTheWayOut();
    }

private:
    static constexpr int kStepsBetweenDrawings = 10;

    template <class T>
    T Pick(std::initializer_list<T> choices)
    {
        // A choice listed twice is twice as likely. The list must not be empty, or the remainder
        // would divide by zero.
        return choices.begin()[_random() % choices.size()];
    }

    static void Take(const std::string& steps)
    {
        // One choice may hold several steps: `background\nforeground` is printed and run as two.
        for (const std::string& step : strings::Split(steps, '\n')) {
            fmt::print(stderr, "[{} {}] {}\n", World::ActiveScene(), TopDialog(), step);
            // A step that makes no sense just now, such as typing without a field, is simply lost.
            std::ignore = Run(step);
        }
    }

    static std::string At(Vec2 share) { return fmt::format("at {:.4f} {:.4f}", share.x, share.y); }

    std::string Anywhere()
    {
        std::uniform_real_distribution<float> share;
        // The braces fix the order of the two draws, x before y, which keeps a seed repeatable.
        return At({share(_random), share(_random)});
    }

    std::string OnSomeWidget()
    {
        std::vector<Ref<Object>> widgets;
        for (const ui::Shown& item : ui::ShownElements())
            if (const auto* widget = dynamic_cast<ui::Selectable*>(item.element); widget && widget->IsInteractable())
                widgets.emplace_back(&widget->object());
        // Keeps a widget only if a ray at its centre hits that very object, so one covered by a
        // dialog is not aimed at.
        std::erase_if(widgets,
                      [](const Object* widget) { return ui::Raycast(widget->ScreenRect().Center()) != widget; });
        if (widgets.empty())
            return Anywhere();
        // Dividing the centre by the screen size gives the shares that At writes: 640 of 1280
        // becomes 0.5000.
        return At(widgets[_random() % widgets.size()]->ScreenRect().Center() / screen::Size());
    }

    std::string AnyStep()
    {
        // One roll from 0 to 99 picks the kind of step, and each limit includes those before it:
        // 52 to 56 is a touch with two fingers, 57 to 61 a tap anywhere. Moving one limit changes
        // the odds of both neighbours.
        const auto roll = _random() % 100;
        if (roll < 52)
            return "tap " + OnSomeWidget();
        if (roll < 57)
            return fmt::format("touch 1 {}\ntouch 2 {}\nlift 1\nlift 2", OnSomeWidget(), OnSomeWidget());
        if (roll < 62)
            return "tap " + Anywhere();
        if (roll < 65)
            return fmt::format("drag {} by {} {}", Anywhere(), Pick({-300, 0, 300}), Pick({-200, 0, 200}));
        if (roll < 76)
            return fmt::format("key {}", Pick({"Escape", "Escape", "Return", "Space", "Up", "Down", "Left", "Right",
                                               "J", "L", "O", "Tab"}));
        if (roll < 90)
            return fmt::format("pad {}",
                               Pick({"buttonSouth", "buttonSouth", "buttonEast", "buttonWest", "buttonNorth", "start",
                                     "dpad/up", "dpad/down", "dpad/left", "dpad/right", "rightTrigger"}));
        // The last ten rolls type while a text is being edited, and otherwise disturb the gamepad,
        // the network or the app's place in front.
        if (ui::EventSystem::IsEditingText())
            return fmt::format("type {}", Pick({"12", "ab12cd", "a@b.example", "<b>ж</b>"}));
        return Pick({"unplug", "unplug", "background\nforeground", "background\nforeground", "network off",
                     "network on", "network on", "wait 2"});
    }

    /// A changed ad choice asks the player to start the game again, and nothing else closes that notice.
    static bool AsksForARestart()
    {
        Words notice("text LEGAL_AD_SETTING_PREFERENCE_CHANGE");
        return TopDialog() == "DialogConfirmation" && !Target(notice).FindAll().empty();
    }

    static bool IsOut()
    {
        const bool atHome = World::ActiveScene() == "MainMenu" || World::ActiveScene() == "Game";
        // The scene alone is not enough: an open dialog or web view still covers it.
        return application::IsQuitting() || AsksForARestart() ||
               (atHome && TopDialog().empty() && !WebviewManager::instance()->isShow());
    }

    /// A patient player, who only taps widgets and presses the back key, gets to the menu or the game.
    Status FindTheWayOut()
    {
        constexpr int kTries = 300;
        for (int i = 0; i < kTries && !IsOut(); ++i) {
            // Tries 0, 3, 6 and so on press Escape, and the two between them tap.
            Take(i % 3 == 0 ? "key Escape" : "tap " + OnSomeWidget());
            RunFrames(30);
        }
        // Asked again because the very last try may have succeeded.
        return IsOut() ? Status(Ok) : Error{"this is a dead end"};
    }

    // The one source of chance for all choices, so an extra draw anywhere changes every later step
    // of a seed.
    std::mt19937 _random;
};

const StepGroup group{
    {"monkey",
     [](Words& words) {
         // The seed comes first and gets a statement of its own: `monkey 7 500` takes 500 steps
         // from seed 7.
         Monkey monkey(static_cast<unsigned>(words.Number()));
         return monkey.Play(static_cast<int>(words.Number()));
     }},
};

} // namespace
} // namespace zarnok::drive
