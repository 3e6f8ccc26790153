#pragma once

#include <functional>

namespace zarnok {

/// Hears whether a save state was written.
using SaveStateCompleted = std::function<void(bool succeeded)>;

} // namespace zarnok
