#pragma once

#include "platform/scene/Component.h"

namespace zarnok {

/// One button of the main menu and the flow behind it. It sits on the button's object.
class Region : public Component {
public:
    Transform& btnRectTransform() const { return object().transform; }
};

} // namespace zarnok
