#pragma once

#include "platform/scene/Component.h"

namespace zarnok {

/// Marks the sound entry. `DialogSettings::OnClickSound` does the switching.
class SoundButton final : public Component {
public:
    static void ToggleSoundButton() {}
};

} // namespace zarnok
