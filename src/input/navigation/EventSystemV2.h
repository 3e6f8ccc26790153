#pragma once

#include "input/UIControls.h"
#include "platform/scene/Component.h"

namespace zarnok {

/// Steers the UI toolkit's selection from the "UI" actions, and lends those actions to the screens.
/// One serves the whole run.
class EventSystemV2 final : public Component {
public:
    static EventSystemV2* ESV2() { return eventSystemV2; }

    /// Such as `Actions().Cancel.WasPerformedThisFrame()`. Enabled while an event system is, unless a remap waits.
    static UIControls::UIActions& Actions();
    // The back key itself, which counts also while the actions are disabled.
    static bool WasEscapePressed();
    static bool WasEscapeReleased();

    /// Whether keys and gamepads move the selection and press what is selected.
    bool sendNavigationEvents = true;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    static inline Ref<EventSystemV2> eventSystemV2;
};

} // namespace zarnok
