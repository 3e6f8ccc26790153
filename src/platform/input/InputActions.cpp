/*
 * Turns a JSON action map into actions with bindings, and keeps each action's pressed state in
 * step with the devices. The asset subscribes to `devices::controlChanged` and passes every change
 * to its actions in definition order. An action does not count presses: it rescans the devices for
 * held controls that the asset accepts and raises its events from the result. `ReadVector` uses
 * the same scan, so events and directions obey the same filters. Actions point back to their
 * asset, so the asset must stay at one address.
 */
#include "platform/input/InputActions.h"

#include "platform/Log.h"
#include "platform/codec/Json.h"
#include "platform/input/Devices.h"
#include "platform/scene/Clock.h"

namespace zarnok {
namespace {

InputBinding MakeBinding(const Json& path, std::string group)
{
    const std::string text = json::AsString(path).value_or("");
    return {text, std::move(group), ResolveControlPath(text)};
}

std::vector<InputBinding> ReadBindings(const Json& list)
{
    constexpr std::pair<std::string_view, Vec2> kParts[] = {
        {"up", {0, 1}}, {"down", {0, -1}}, {"left", {-1, 0}}, {"right", {1, 0}}};

    std::vector<InputBinding> bindings;
    for (const Json& entry : list) {
        const std::string group = json::GetString(entry, "group");
        if (const Json& path = entry.is_object() ? json::Member(entry, "path") : entry; path.is_string())
            bindings.push_back(MakeBinding(path, group));
        // Each path in a part becomes a binding of its own, and this direction replaces the one
        // its controls came with. W under "up" and S under "down" give two bindings, pushing (0,
        // 1) and (0, -1).
        for (const auto& [part, direction] : kParts)
            for (const Json& path : json::Array(entry, part))
                for (ControlRef& control : bindings.emplace_back(MakeBinding(path, group)).controls)
                    control.direction = direction;
    }
    return bindings;
}

} // namespace

InputAction::InputAction(const InputActionAsset& asset, std::string name, Type type, std::vector<InputBinding> bindings)
    : _asset(&asset), _name(std::move(name)), _type(type), _bindings(std::move(bindings))
{
}

// A control that two bindings name is visited twice, so a visitor must not mind repeats. The
// callers here take minima and maxima or set flags, which repeats do not change.
template <class Visit>
void InputAction::ForEachHeld(Visit visit) const
{
    for (const InputBinding& binding : _bindings)
        for (const ControlRef& ref : binding.controls)
            for (const InputDevice* device : devices::All())
                if (ref.IsOn(*device) && device->IsPressed(ref.control) && _asset->Accepts(binding, *device))
                    visit(*device, ref);
}

void InputAction::Disable()
{
    // Cleared first, so that a `canceled` handler already finds the action disabled.
    _enabled = false;
    if (_pressed)
        Release();
}

bool InputAction::WasPerformedThisFrame() const
{
    return _performedInFrame == Clock::Frame();
}

bool InputAction::WasReleasedThisFrame() const
{
    return _releasedInFrame == Clock::Frame();
}

// Keeps the strongest push each way on both axes, then adds the opposites. W at 1 with a stick up
// at 0.6 gives y = 0 + 1 = 1, not 1.6; left and right at 1 give x = -1 + 1 = 0. Diagonals are not
// normalised: up and right at 1 give (1, 1).
Vec2 InputAction::ReadVector() const
{
    if (!_pressed)
        return {};
    Vec2 low;
    Vec2 high;
    ForEachHeld([&](const InputDevice& device, const ControlRef& ref) {
        const Vec2 push = ref.direction * device.Value(ref.control);
        low = {std::min(low.x, push.x), std::min(low.y, push.y)};
        high = {std::max(high.x, push.x), std::max(high.y, push.y)};
    });
    return low + high;
}

// A release is never a fresh press, because the scan visits held controls only. Take a Button
// bound to space and buttonSouth: space down performs it, buttonSouth down changes nothing, space
// up leaves it held, and buttonSouth up cancels it.
void InputAction::OnControlChanged(const InputDevice& device, int control)
{
    if (!_enabled)
        return;
    bool anyHeld = false;
    bool freshPress = false;
    ForEachHeld([&](const InputDevice& held, const ControlRef& ref) {
        anyHeld = true;
        freshPress |= &held == &device && ref.control == control;
    });

    if (freshPress && !_pressed) {
        // Set before the events, so that their handlers see the press in `IsPressed` and
        // `ReadVector`.
        _pressed = true;
        if (_type == Type::Button)
            started({*this, Phase::Started});
        Perform();
    } else if (freshPress && _type == Type::PassThrough) {
        Perform();
    } else if (_pressed && !anyHeld) {
        Release();
    }
}

void InputAction::Perform()
{
    _performedInFrame = Clock::Frame();
    performed({*this, Phase::Performed});
}

void InputAction::Release()
{
    // Both fields change before the event: a handler reads a zero vector, and calling `Disable`
    // from it does not cancel twice.
    _pressed = false;
    _releasedInFrame = Clock::Frame();
    canceled({*this, Phase::Canceled});
}

InputActionAsset::InputActionAsset(std::string_view definition)
{
    const Json root = json::ParseObject(definition).value_or(Json());
    _name = json::GetString(root, "name");
    _mapName = json::GetString(root, "map");
    for (const Json& scheme : json::Array(root, "controlSchemes"))
        _controlSchemes.push_back(json::GetString(scheme, "name"));
    for (const Json& action : json::Array(root, "actions")) {
        const bool passThrough = json::GetString(action, "type") == "PassThrough";
        _actions.emplace_back(*this, json::GetString(action, "name"),
                              passThrough ? InputAction::Type::PassThrough : InputAction::Type::Button,
                              ReadBindings(json::Array(action, "bindings")));
    }

    // The devices note which of them is current before any action hears of the press.
    devices::All();
    devices::controlChanged.Add(this, [this](const InputDevice& device, int control) {
        for (InputAction& action : _actions)
            action.OnControlChanged(device, control);
    });
}

void InputActionAsset::Enable()
{
    std::ranges::for_each(_actions, &InputAction::Enable);
}

void InputActionAsset::Disable()
{
    std::ranges::for_each(_actions, &InputAction::Disable);
}

bool InputActionAsset::IsEnabled() const
{
    return std::ranges::any_of(_actions, &InputAction::IsEnabled);
}

void InputActionAsset::Dispose()
{
    // Comes before the unsubscribing, so held actions still raise `canceled`. A later `Enable`
    // sets the flags again, but no control change arrives.
    Disable();
    devices::controlChanged.Remove(this);
}

InputAction* InputActionAsset::FindAction(std::string_view name, bool required)
{
    // In the map "GamePlay", "GamePlay/Jump" is looked up as "Jump". A prefix that is not this
    // map's name stays on, so the whole text has to match an action.
    if (const auto slash = name.find('/'); slash != std::string_view::npos && name.substr(0, slash) == _mapName)
        name.remove_prefix(slash + 1);
    if (const auto found = std::ranges::find(_actions, name, &InputAction::Name); found != _actions.end())
        return &*found;
    if (required) {
        Warn("the action map \"{}\" has no action \"{}\"", _mapName, name);
        std::abort();
    }
    return nullptr;
}

InputAction* InputActionAsset::FindBinding(std::string_view path)
{
    for (InputAction& action : _actions)
        if (std::ranges::count(action.Bindings(), path, &InputBinding::path) > 0)
            return &action;
    return nullptr;
}

std::vector<InputBinding> InputActionAsset::bindings() const
{
    std::vector<InputBinding> all;
    for (const InputAction& action : _actions)
        all.insert(all.end(), action.Bindings().begin(), action.Bindings().end());
    return all;
}

// A binding without a group fails any non-empty mask, and a device list that is set but empty
// refuses every device. The filters are read anew in each scan; an enabled action whose held
// controls no longer pass is canceled at the next control change.
bool InputActionAsset::Accepts(const InputBinding& binding, const InputDevice& device) const
{
    return (!_exclusive || _exclusive == this) && (!bindingMask || binding.group == *bindingMask) &&
           (!devices || std::ranges::count(*devices, device.Kind()) > 0);
}

} // namespace zarnok
