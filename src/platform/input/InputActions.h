#pragma once

#include "platform/input/InputDevice.h"
#include "platform/scene/Event.h"

#include <optional>

namespace zarnok {

class InputActionAsset;

struct InputBinding {
    std::string path;
    std::string group; ///< A label such as "Keyboard&Mouse", or empty.
    std::vector<ControlRef> controls;
};

/// Something the player can do, with the controls that do it. Its events are raised as the frame's input is read,
/// before any `Update`. A control that is already held when the action is enabled counts from its next press.
class InputAction {
public:
    enum class Type {
        Button,      ///< Started and performed by the first press; canceled when no control is held any more.
        PassThrough, ///< Performed by every press, also while another control is held.
    };
    enum class Phase { Started, Performed, Canceled };
    struct CallbackContext {
        const InputAction& action;
        Phase phase;
    };

    InputAction(const InputActionAsset& asset, std::string name, Type type, std::vector<InputBinding> bindings);

    const std::string& Name() const { return _name; }
    const std::vector<InputBinding>& Bindings() const { return _bindings; }

    bool IsEnabled() const { return _enabled; }
    void Enable() { _enabled = true; }
    /// Cancels the action if it is held.
    void Disable();

    bool IsPressed() const { return _pressed; }
    bool WasPerformedThisFrame() const;
    bool WasReleasedThisFrame() const;
    /// Where the held sticks, D-pads and direction keys point, y up.
    Vec2 ReadVector() const;

    Event<const CallbackContext&> started;
    Event<const CallbackContext&> performed;
    Event<const CallbackContext&> canceled;

private:
    friend class InputActionAsset;

    template <class Visit>
    void ForEachHeld(Visit visit) const;
    void OnControlChanged(const InputDevice& device, int control);
    void Perform();
    void Release();

    const InputActionAsset* _asset;
    std::string _name;
    Type _type;
    std::vector<InputBinding> _bindings;
    bool _enabled = false;
    bool _pressed = false;
    std::int64_t _performedInFrame = -1;
    std::int64_t _releasedInFrame = -1;
};

/// One named map of actions, read from a JSON text that is compiled into the app. Its actions start disabled.
///
///     {"name": "PlayerControls", "map": "GamePlay", "actions": [
///         {"name": "Jump", "bindings": ["<Keyboard>/space", {"path": "<Gamepad>/buttonSouth", "group": "Gamepad"}]},
///         {"name": "Move", "type": "PassThrough", "bindings": [{"up": ["<Keyboard>/w"], "down": ["<Keyboard>/s"]}]}]}
class InputActionAsset : public Tracked {
public:
    explicit InputActionAsset(std::string_view definition);

    const std::string& Name() const { return _name; }
    const std::vector<std::string>& controlSchemes() const { return _controlSchemes; }

    void Enable();
    void Disable();
    /// Whether any action is.
    bool IsEnabled() const;
    /// Disables the actions for good.
    void Dispose();

    /// By "Action" or "Map/Action". With `required`, a missing one is a programming error and ends the program.
    InputAction* FindAction(std::string_view name, bool required = false);
    /// The action that has a binding with this path.
    InputAction* FindBinding(std::string_view path);
    bool Contains(const InputAction& action) const { return action._asset == this; }
    auto begin() { return _actions.begin(); }
    auto end() { return _actions.end(); }
    std::vector<InputBinding> bindings() const;

    /// For as long as it lives, this asset alone hears the controls, as another app's screen in front would.
    void TakeAllInput() { _exclusive = this; }

    /// When set, only the bindings of this group count.
    std::optional<std::string> bindingMask;
    /// When set, only devices of these kinds count.
    std::optional<std::vector<DeviceKind>> devices;

private:
    friend class InputAction;

    bool Accepts(const InputBinding& binding, const InputDevice& device) const;

    static inline Ref<InputActionAsset> _exclusive;

    std::string _name;
    std::string _mapName;
    std::vector<std::string> _controlSchemes;
    std::vector<InputAction> _actions;
};

/// An asset's map as seen by objects that implement `Listener`, an interface with one handler for each action.
template <class Listener>
class InputActionMap {
public:
    using Handler = void (Listener::*)(const InputAction::CallbackContext&);

    InputActionAsset& Get() const { return _asset; }
    void Enable() const { _asset.Enable(); }
    void Disable() const { _asset.Disable(); }
    bool enabled() const { return _asset.IsEnabled(); }

    /// The listener hears every phase of every action, once, until it is removed.
    void AddCallbacks(Listener* listener)
    {
        if (!listener || std::ranges::any_of(_listeners, [=](const auto& entry) { return entry.first == listener; }))
            return;
        const Tracked* owner = _listeners.emplace_back(listener, std::make_unique<Tracked>()).second.get();
        for (const auto& [action, handler] : _handlers)
            for (auto* event : {&action->started, &action->performed, &action->canceled})
                event->Add(owner, std::bind_front(handler, listener));
    }

    void RemoveCallbacks(Listener* listener)
    {
        std::erase_if(_listeners, [=](const auto& entry) { return entry.first == listener; });
    }

    void SetCallbacks(Listener* listener)
    {
        _listeners.clear();
        AddCallbacks(listener);
    }

protected:
    explicit InputActionMap(InputActionAsset& asset) : _asset(asset) {}

    InputAction& Declare(std::string_view name, Handler handler)
    {
        return *_handlers.emplace_back(_asset.FindAction(name, true), handler).first;
    }

private:
    InputActionAsset& _asset;
    std::vector<std::pair<InputAction*, Handler>> _handlers;
    /// Each with the owner of its subscriptions.
    std::vector<std::pair<Listener*, std::unique_ptr<Tracked>>> _listeners;
};

} // namespace zarnok
