/*
 * Passes pointer events on to listeners and changes the look of the button's image and of its
 * child named "Text", either of which may be absent. A press is stored on pointer down, repeated
 * by Update and dropped on pointer up.
 */
#include "frame/widgets/MyVexoButton.h"

#include "frame/widgets/MyAssetManager.h"

namespace zarnok {

void MyVexoButton::SetGray(bool isGray)
{
    // Ending the grey state sets the material to null, whatever it was before.
    for (ui::Graphic* graphic : std::array<ui::Graphic*, 2>{FindImage(), FindText()})
        if (graphic)
            graphic->material = isGray ? MyAssetManager::Get2DGrayScale() : nullptr;
}

void MyVexoButton::SetImage(Sprite sprite)
{
    if (ui::Image* image = FindImage())
        image->sprite = std::move(sprite);
}

void MyVexoButton::SetText(std::string_view text)
{
    if (ui::Text* element = FindText())
        element->SetText(text);
}

void MyVexoButton::OnPointerDown(const ui::PointerEvent& pointer)
{
    OnEventPointerDown(pointer);
    SetPressed(true);
    if (OnEventPointerPress.HasListeners())
        mPointerEventDataPress = pointer;
}

void MyVexoButton::OnPointerUp(const ui::PointerEvent& pointer)
{
    SetPressed(false);
    mPointerEventDataPress.reset();
    OnEventPointerUp(pointer);
}

void MyVexoButton::Update()
{
    // The copy stays whole if a listener releases the button, which resets the stored event.
    Button::Update();
    if (mPointerEventDataPress)
        OnEventPointerPress(ui::PointerEvent(*mPointerEventDataPress));
}

ui::Text* MyVexoButton::FindText() const
{
    const Object* child = object().FindChild("Text");
    return child ? child->Get<ui::Text>() : nullptr;
}

} // namespace zarnok
