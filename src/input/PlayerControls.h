/*
 * Ties the actions of the game's map to typed callbacks. A listener implements `IGamePlayActions`,
 * and `GamePlayActions` pairs each action name with the method that answers it. The asset base
 * takes the definition first, and the map is then built on that asset.
 */
#pragma once

#include "platform/input/InputActions.h"

namespace zarnok {

/// The action map through which every gamepad, joystick, keyboard and on-screen control reaches the game.
class PlayerControls : public InputActionAsset {
public:
    // Every callback but the destructor is pure, so a listener has to implement all of them, even
    // those it ignores.
    class IGamePlayActions {
    public:
        using Context = InputAction::CallbackContext;

        // Lets a listener be destroyed through a pointer to this interface.
        virtual ~IGamePlayActions() = default;
        virtual void OnLeft(const Context& context) = 0;
        virtual void OnRight(const Context& context) = 0;
        virtual void OnUp(const Context& context) = 0;
        virtual void OnDown(const Context& context) = 0;
        virtual void OnButtonA(const Context& context) = 0;
        virtual void OnButtonB(const Context& context) = 0;
        virtual void OnButtonX(const Context& context) = 0;
        virtual void OnButtonY(const Context& context) = 0;
        virtual void OnL1(const Context& context) = 0;
        virtual void OnL2(const Context& context) = 0;
        virtual void OnR1(const Context& context) = 0;
        virtual void OnR2(const Context& context) = 0;
        virtual void OnStart(const Context& context) = 0;
    };

    // The initializers below run in the order of declaration, after the `InputActionMap` base has
    // been given the asset.
    class GamePlayActions : public InputActionMap<IGamePlayActions> {
    public:
        explicit GamePlayActions(InputActionAsset& asset) : InputActionMap(asset) {}

        // The string has to equal a "name" in the definition, and the method pointer has to belong
        // to the same action. The compiler checks neither: "Left" paired with `OnRight` would
        // still build.
        InputAction& Left = Declare("Left", &IGamePlayActions::OnLeft);
        InputAction& Right = Declare("Right", &IGamePlayActions::OnRight);
        InputAction& Up = Declare("Up", &IGamePlayActions::OnUp);
        InputAction& Down = Declare("Down", &IGamePlayActions::OnDown);
        InputAction& ButtonA = Declare("ButtonA", &IGamePlayActions::OnButtonA);
        InputAction& ButtonB = Declare("ButtonB", &IGamePlayActions::OnButtonB);
        InputAction& ButtonX = Declare("ButtonX", &IGamePlayActions::OnButtonX);
        InputAction& ButtonY = Declare("ButtonY", &IGamePlayActions::OnButtonY);
        InputAction& L1 = Declare("L1", &IGamePlayActions::OnL1);
        InputAction& L2 = Declare("L2", &IGamePlayActions::OnL2);
        InputAction& R1 = Declare("R1", &IGamePlayActions::OnR1);
        InputAction& R2 = Declare("R2", &IGamePlayActions::OnR2);
        InputAction& Start = Declare("Start", &IGamePlayActions::OnStart);
    };

    PlayerControls();

    // Runs as part of the constructor. `*this` is not complete yet, but its `InputActionAsset`
    // base is, and that is the part the map's constructor refers to.
    GamePlayActions GamePlay{*this};
};

} // namespace zarnok
