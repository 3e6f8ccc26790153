#pragma once

#include "frame/utility/MyTimer.h"
#include "frame/utility/legacy/vexo/MyVexoIds.h"
#include "platform/scene/Object.h"

#include <array>
#include <optional>

namespace zarnok {

class MyVexoWaitingPopup {
public:
    /// The children of "Types", by `EWaitingPopupID`.
    static constexpr std::array kLooks{"ThreeDots", "Circle", "Search"};

    Ref<Object> Root;

    void Show(MyVexoIds::EWaitingPopupID popupID) const;
    void Hide() const;
    /// Fills `Root` with the least that works, for when the template is missing.
    void FakeStructure() const;
};

/// A message that goes away by itself. It fades if its root has an animator.
class MyVexoToastNotification {
public:
    Ref<Object> Root;

    void Toast(std::string_view content, float duration);
    void Update(float dt);
    void FakeStructure() const;

private:
    std::optional<MyTimer> mTimer;
};

} // namespace zarnok
