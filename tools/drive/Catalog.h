#pragma once

#include "frame/scenes/DialogOpener.h"

namespace zarnok::drive {

/// Every dialog of the app, so that a step can open one by name.
std::vector<DialogTemplate> AllDialogs();

} // namespace zarnok::drive
