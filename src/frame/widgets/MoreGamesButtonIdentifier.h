#pragma once

#include "platform/scene/Component.h"

namespace zarnok {

/// Marks the more-games button.
class MoreGamesButtonIdentifier final : public Component {};

} // namespace zarnok
