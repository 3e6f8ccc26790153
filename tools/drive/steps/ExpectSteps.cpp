/*
 * Checks what the app shows or stores against the words of a step, and waits until the two agree.
 * A handler reads its words once, before the wait, and passes on a lambda that looks at the app
 * afresh. These lambdas may refer to locals of the handler, so they must not outlive the wait.
 */
#include "frame/scenes/SceneController.h"
#include "platform/Application.h"
#include "platform/codec/Strings.h"
#include "platform/scene/World.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/EventSystem.h"
#include "tools/drive/Lookup.h"

#include <fmt/ranges.h>

namespace zarnok::drive {
namespace {

/// Waits until `actual` gives `wanted`.
Status ExpectEqual(const std::string& wanted, const std::function<std::string()>& actual)
{
    return Eventually([&]() -> Status {
        const std::string now = actual();
        return now == wanted ? Status(Ok) : Error{fmt::format("it is \"{}\"", now)};
    });
}

Status ExpectScene(Words& words)
{
    return ExpectEqual(words.Next(), [] {
        // A BaseGameScene that exists while none is current means that the change is half done.
        // The suffix then spoils the comparison: `Stage, changing` differs from `Stage`, so the
        // wait goes on.
        const bool ready = SceneController::CurrentGameScene() || !World::Find<BaseGameScene>();
        return World::ActiveScene() + (ready && !SceneController::instance()->IsChangingScene() ? "" : ", changing");
    });
}

Status ExpectShown(Words words, bool shown)
{
    const Target target(words);
    if (!words.IsEmpty())
        return Error{"put a text of several words in double quotes"};
    return Eventually([&]() -> Status {
        // One test serves both wishes: a match makes `empty()` false, which differs from a true
        // `shown`, and no match makes it true, which differs from a false one.
        if (target.FindAll().empty() != shown)
            return Ok;
        return Error{shown ? "it is not on the screen" : "it is on the screen"};
    });
}

Words AsText(Words& words)
{
    // Quotes the rest of the step so that it stays one word: `say "Hi"` becomes `text "say
    // \"Hi\""`.
    return Words("text \"" + strings::ReplaceAll(words.Rest(), "\"", "\\\"") + '"');
}

Status ExpectFocus(Words& words)
{
    const Target target(words);
    return Eventually([&]() -> Status {
        const Object* focus = ui::EventSystem::Selected();
        // A match counts when it lies within the focused object, so naming the label inside a
        // button is enough.
        if (focus && std::ranges::any_of(target.FindAll(), [&](const Object* it) { return it->IsWithin(*focus); }))
            return Ok;
        return Error{"the focus is on " + (focus ? focus->name : "nothing")};
    });
}

Status ExpectInteractable(Words& words, bool interactable)
{
    const Target target(words);
    return ExpectEqual(interactable ? "enabled" : "disabled", [&] {
        const auto object = target.Find();
        const auto* widget = object ? (*object)->GetInParents<ui::Selectable>() : nullptr;
        // A missing widget gets a text of its own, so that `expect disabled` does not pass for
        // something that is not there.
        return !widget ? "not a widget on the screen" : widget->IsInteractable() ? "enabled" : "disabled";
    });
}

std::string Preference(const std::string& key)
{
    // Without this test a missing key would give back both fallbacks below and pass for a string.
    if (!prefs::HasKey(key))
        return "unset";
    // Reading a key as another type gives the fallback, so only its own type gives the same answer twice.
    if (prefs::GetInt(key, 0) == prefs::GetInt(key, 1))
        return std::to_string(prefs::GetInt(key));
    // The float is written with three significant digits, so 0.12345 has to be expected as
    // `0.123`.
    if (prefs::GetFloat(key, 0) == prefs::GetFloat(key, 1))
        return fmt::format("{:.3g}", prefs::GetFloat(key));
    return prefs::GetString(key);
}

Status ExpectPreference(Words& words)
{
    const std::string key = words.Next();
    return ExpectEqual(words.Rest(), [&] { return Preference(key); });
}

Status ExpectLink(Words& words)
{
    const std::string part = words.Rest();
    return Eventually([&]() -> Status {
        // The newest link has to match; an earlier one that contains the part does not count.
        if (!Links().empty() && strings::Contains(Links().back(), part))
            return Ok;
        return Error{fmt::format("the links so far are [{}]", fmt::join(Links(), ", "))};
    });
}

const StepGroup group{
    {"expect scene", ExpectScene},
    {"expect dialog", [](Words& words) { return ExpectEqual(words.Next(), TopDialog); }},
    {"expect no dialog", [](Words&) { return ExpectEqual("", TopDialog); }},
    {"expect text", [](Words& words) { return ExpectShown(AsText(words), true); }},
    {"expect no text", [](Words& words) { return ExpectShown(AsText(words), false); }},
    {"expect visible", [](Words& words) { return ExpectShown(Words(words.Rest()), true); }},
    {"expect hidden", [](Words& words) { return ExpectShown(Words(words.Rest()), false); }},
    {"expect enabled", [](Words& words) { return ExpectInteractable(words, true); }},
    {"expect disabled", [](Words& words) { return ExpectInteractable(words, false); }},
    {"expect focus", ExpectFocus},
    {"expect pref", ExpectPreference},
    {"expect link", ExpectLink},
    {"expect quit",
     [](Words&) { return ExpectEqual("ended", [] { return application::IsQuitting() ? "ended" : "running"; }); }},
};

} // namespace
} // namespace zarnok::drive
