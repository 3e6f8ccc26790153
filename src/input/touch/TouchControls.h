#pragma once

#include "input/touch/ControlLayoutManager.h"
#include "input/touch/TouchControlManager.h"
#include "platform/ui/Builder.h"

namespace zarnok {

/// Adds the on-screen controls to the play screen. Its scene controller then enables the `TouchControlManager`.
inline void BuildTouchControls(ui::Builder canvas)
{
    const Assembly assembly;
    const auto controls = canvas.Child("TouchControls").Stretch();
    controls.Add<ControlLayoutManager>().Build();
    controls.Add<TouchControlManager>().SetEnabled(false);
}

} // namespace zarnok
