#pragma once

#include "platform/input/InputDevice.h"
#include "platform/scene/Ref.h"

namespace zarnok {

/// An action whose controls the player chooses by pressing them.
struct PlayerAction {
    std::string name;
    std::vector<ControlRef> bindings;

    /// That of the bound control that is pressed furthest.
    float Value() const;
};

/// The action set of the older control design.
class OmbrelPlayerActions final : public Tracked {
public:
    /// The set starts with no bindings.
    static std::unique_ptr<OmbrelPlayerActions> CreateWithDefaultBindings();

    PlayerAction Skill{"Skill"}, Hit{"Hit"}, Jump{"Jump"}, X{"X"}, Y{"Y"}, Z{"Z"}, L2{"L2"};
    PlayerAction Option{"Option"}, Menu{"Menu"};
    PlayerAction Left{"Move Left"}, Right{"Move Right"}, Up{"Move Up"}, Down{"Move Down"};
    PlayerAction Back{"Back"}, C1{"C1"}, C2{"C2"}, C3{"C3"};

    Vec2 Move() const { return {Right.Value() - Left.Value(), Up.Value() - Down.Value()}; }

    /// The next key or pad button that is pressed is added to `action`, which is one of this set. Escape gives up.
    void ListenForBinding(PlayerAction& action) { _listening = &action; }
    bool IsListeningForBinding() const { return _listening != nullptr; }

private:
    void OnControlChanged(const InputDevice& device, int control);

    PlayerAction* _listening = nullptr;
};

} // namespace zarnok
