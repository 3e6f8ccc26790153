#pragma once

#include "platform/scene/Component.h"

namespace zarnok {

/// Marks an object; it has no behaviour.
class GravityController final : public Component {};

} // namespace zarnok
