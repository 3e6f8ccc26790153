#pragma once

#include "platform/ui/Selectable.h"

namespace zarnok {

/// A button that also tells when it is pressed, held and released, and that can be greyed out.
class MyVexoButton : public ui::Button {
public:
    using MyPointerEvent = Event<const ui::PointerEvent&>;

    MyPointerEvent OnEventPointerDown;
    /// Every frame while held.
    MyPointerEvent OnEventPointerPress;
    MyPointerEvent OnEventPointerUp;

    void SetEnable(bool isEnable) { SetEnabled(isEnable); }
    void SetGray(bool isGray);
    void SetImage(Sprite sprite);
    void SetText(std::string_view text);

    void OnPointerDown(const ui::PointerEvent& pointer) override;
    void OnPointerUp(const ui::PointerEvent& pointer) override;

protected:
    void Update() override;

private:
    ui::Image* FindImage() const { return background ? background.get() : object().Get<ui::Image>(); }
    ui::Text* FindText() const;

    std::optional<ui::PointerEvent> mPointerEventDataPress;
};

} // namespace zarnok
