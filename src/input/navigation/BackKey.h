#pragma once

#include "input/navigation/EventSystemV2.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/InputField.h"

namespace zarnok {

/// As a phone's back key first puts the keyboard away: ends the typing if that key was pressed in this frame, and tells
/// whether the key was used up by it.
inline bool EndTypingOnBackKey()
{
    if (!ui::EventSystem::IsEditingText() || !EventSystemV2::Actions().Cancel.WasPerformedThisFrame())
        return false;
    ui::EventSystem::Selected()->Get<ui::InputField>()->EndEdit();
    return true;
}

} // namespace zarnok
