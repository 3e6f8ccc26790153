#pragma once

#include <functional>
#include <optional>
#include <string>

namespace zarnok {

class Object;

/// What the frame needs of the features above it, which it does not include. `app/` installs every hook before it
/// creates the managers; an empty hook does nothing, or answers as if its feature were not there.
namespace hooks {

/// A scene or a dialog came to the front, and the menu navigation picks the button that a gamepad starts on.
inline std::function<void(Object& state)> stateInFront;
/// A dialog opened, so the on-screen controls hide.
inline std::function<void()> dialogOpened;
/// The back key first closes a web page, if one is shown. Tells whether one was.
inline std::function<bool()> closeWebPage;
/// The connection came or went.
inline std::function<void(bool connected)> connectionChanged;
/// Called once the game manager wakes.
inline std::function<void()> loadControllerMapping;
inline std::function<void(const std::string& text, const std::string& icon)> showToast;
/// The help desk's own translation of a key.
inline std::function<std::string(const std::string& key)> helpDeskText;
inline std::function<bool()> isPixelPerfect;
inline std::function<bool()> isUnderage;
/// How many times the app has been opened, counted by the analytics.
inline std::function<int()> appOpenCount;
/// The country that the consent flow's test mode pretends to be in, while it is on.
inline std::function<std::optional<std::string>()> testCountry;

/// Calls the hook if it is set, else gives `otherwise`.
template <class Result, class... Args, class... Given>
Result Ask(const std::function<Result(Args...)>& hook, Result otherwise, Given&&... args)
{
    return hook ? hook(std::forward<Given>(args)...) : std::move(otherwise);
}

template <class... Args, class... Given>
void Tell(const std::function<void(Args...)>& hook, Given&&... args)
{
    if (hook)
        hook(std::forward<Given>(args)...);
}

} // namespace hooks
} // namespace zarnok
