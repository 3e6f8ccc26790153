#pragma once

#include "platform/ui/ScrollView.h"

namespace zarnok {

/// Rolls the scroll view on its object from top to bottom. The reader can still drag it.
class CreditAutoScroll final : public Component {
    void Start() override { StartRoutine(ScrollIE()); }
    Routine ScrollIE();
};

} // namespace zarnok
