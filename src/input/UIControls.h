/*
 * Ties the menu actions to typed callbacks, in the same shape as the game's own controls. A
 * listener implements `IUIActions`, while `UIActions` joins each action name to its method when
 * the asset is constructed. A new action needs an entry in the definition, a callback and a
 * declaration here.
 */
#pragma once

#include "platform/input/InputActions.h"

namespace zarnok {

/// The action map of the menus and dialogs. `EventSystemV2` holds the one that the app uses.
class UIControls : public InputActionAsset {
public:
    // A new callback added here is pure like the rest, so every concrete listener stops compiling
    // until it implements it.
    class IUIActions {
    public:
        using Context = InputAction::CallbackContext;

        virtual ~IUIActions() = default;
        virtual void OnNavigate(const Context& context) = 0;
        virtual void OnSubmit(const Context& context) = 0;
        virtual void OnCancel(const Context& context) = 0;
        virtual void OnPoint(const Context& context) = 0;
        virtual void OnClick(const Context& context) = 0;
        virtual void OnScrollWheel(const Context& context) = 0;
        virtual void OnMiddleClick(const Context& context) = 0;
        virtual void OnRightClick(const Context& context) = 0;
        virtual void OnTrackedDevicePosition(const Context& context) = 0;
        virtual void OnTrackedDeviceOrientation(const Context& context) = 0;
        virtual void OnStart(const Context& context) = 0;
    };

    class UIActions : public InputActionMap<IUIActions> {
    public:
        explicit UIActions(InputActionAsset& asset) : InputActionMap(asset) {}

        // The name is matched as text and the method by pointer, so a spelling that differs from
        // the definition is not caught at compile time.
        InputAction& Navigate = Declare("Navigate", &IUIActions::OnNavigate);
        InputAction& Submit = Declare("Submit", &IUIActions::OnSubmit);
        InputAction& Cancel = Declare("Cancel", &IUIActions::OnCancel);
        InputAction& Point = Declare("Point", &IUIActions::OnPoint);
        InputAction& Click = Declare("Click", &IUIActions::OnClick);
        InputAction& ScrollWheel = Declare("ScrollWheel", &IUIActions::OnScrollWheel);
        InputAction& MiddleClick = Declare("MiddleClick", &IUIActions::OnMiddleClick);
        InputAction& RightClick = Declare("RightClick", &IUIActions::OnRightClick);
        InputAction& TrackedDevicePosition = Declare("TrackedDevicePosition", &IUIActions::OnTrackedDevicePosition);
        InputAction& TrackedDeviceOrientation =
            Declare("TrackedDeviceOrientation", &IUIActions::OnTrackedDeviceOrientation);
        InputAction& Start = Declare("Start", &IUIActions::OnStart);
    };

    UIControls();

    // Has to follow the base in construction, which the language guarantees: the reference it
    // receives is to an `InputActionAsset` that already exists.
    UIActions UI{*this};
};

} // namespace zarnok
