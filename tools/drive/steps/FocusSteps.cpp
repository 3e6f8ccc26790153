/*
 * Finds out where the D-pad can take the focus, by a breadth-first search that really presses it.
 * Explore puts the focus on a known widget, runs a press as a step, and records a newly met widget
 * with the presses that lead there from the start. Steer then replays the last route, while the
 * check for reachable widgets compares all routes with the widgets in front.
 */
#include "frame/scenes/BaseGameDialog.h"
#include "frame/scenes/SceneController.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/ScrollView.h"
#include "tools/drive/Lookup.h"

namespace zarnok::drive {
namespace {

using ui::EventSystem;

/// A widget, and the presses that lead to it.
struct Route {
    // May turn null while the search runs, since a press can change the screen, so Explore tests
    // it before it goes on from here.
    Ref<Object> widget;
    std::vector<std::string> presses;
};

Status Follow(const std::vector<std::string>& presses)
{
    for (const std::string& press : presses)
        if (Status pressed = Run(press); !pressed)
            return pressed;
    return Ok;
}

void JumpTo(Object& widget)
{
    EventSystem::SetSelected(&widget);
    if (auto* list = widget.GetInParents<ui::ScrollView>())
        list->Reveal(widget);
    RunFrames(1);
}

/// Tries each direction from each widget that the focus can get to, until `isGoal`, and then puts the focus back.
Result<std::vector<Route>> Explore(const std::function<bool(const Object&)>& isGoal)
{
    if (Status focused =
            Eventually([] { return EventSystem::Selected() ? Status(Ok) : Error{"nothing has the focus"}; });
        !focused)
        return focused.error();

    std::vector<Route> routes{{EventSystem::Selected()}};
    // An index survives the growth of the list inside the loop. Taking the routes in order tries
    // the widgets one press away before those two presses away, so a goal is found with the fewest
    // presses.
    for (std::size_t next = 0; next < routes.size(); ++next) {
        for (const char* press : {"pad dpad/down 1", "pad dpad/right 1", "pad dpad/up 1", "pad dpad/left 1"}) {
            // The newest route is tested, so once a goal is found it stays at the back, where
            // Steer looks for it, and no further press is made. If the start is the goal, its
            // empty route is the answer.
            if (!routes[next].widget || isGoal(*routes.back().widget))
                break;
            // The press before may have moved the focus, so each direction starts from the widget
            // anew.
            JumpTo(*routes[next].widget);
            if (Status pressed = Run(press); !pressed)
                return pressed.error();
            Object* reached = EventSystem::Selected();
            if (reached && std::ranges::none_of(routes, [=](const Route& route) { return route.widget == reached; })) {
                routes.push_back({reached, routes[next].presses});
                routes.back().presses.emplace_back(press);
            }
        }
    }
    JumpTo(*routes.front().widget);
    return routes;
}

Status Steer(Words& words)
{
    const Target target(words);
    const auto isGoal = [&](const Object& widget) {
        return std::ranges::any_of(target.FindAll(), [&](const Object* it) { return it->IsWithin(widget); });
    };
    const auto routes = Explore(isGoal);
    if (!routes)
        return routes.error();
    if (Status followed = Follow(routes->back().presses); !followed)
        return followed;
    // Without a goal the last route leads to some other widget, and this test turns that into an
    // error.
    return EventSystem::Selected() && isGoal(*EventSystem::Selected()) ? Status(Ok)
                                                                       : Error{"the D-pad does not lead there"};
}

Status ExpectAllReachable(Words&)
{
    // A goal that is never met makes the search try all it can reach.
    const auto routes = Explore([](const Object&) { return false; });
    if (!routes)
        return routes.error();
    const BaseGameScene* scene = SceneController::CurrentGameScene();
    const BaseGameScene* front = scene->GetCurrentDialog() ? scene->GetCurrentDialog() : scene;
    for (const auto* widget : front->object().GetAllInChildren<ui::Selectable>())
        if (widget->IsInteractable() && widget->navigation.mode != ui::Navigation::Mode::None &&
            std::ranges::none_of(*routes, [=](const Route& route) { return route.widget == &widget->object(); }))
            return Error{"the D-pad does not lead to " + widget->object().name};
    return Ok;
}

const StepGroup group{{"steer", Steer}, {"expect all reachable", ExpectAllReachable}};

} // namespace
} // namespace zarnok::drive
