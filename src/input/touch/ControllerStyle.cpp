/*
 * Turns the flat sprite lists of MyImageController into one style's named pictures, relying wholly
 * on the order of the lists.
 */
#include "input/touch/ControllerStyle.h"

#include "input/images/MyImageController.h"

namespace zarnok {

ControllerStyle ControllerStyle::Of(TouchLayout::Style style)
{
    const MyImageController& images = *MyImageController::Instance();
    const auto& list = style == TouchLayout::ARCADE ? images.m_ListSpriteArcade : images.m_ListSpriteModern;
    const auto at = [](const std::vector<Sprite>& sprites, std::size_t i) {
        // A list that is too short gives empty sprites instead of a read past its end.
        return i < sprites.size() ? sprites[i] : Sprite();
    };

    // A list holds the D-pad at rest, up, down, left, right, up-left, up-right, down-left and down-right,
    ControllerStyle result{.stickRing = at(images.m_ListSpriteJoy, 0), .stickKnob = at(images.m_ListSpriteJoy, 1)};
    result.controls[TouchControl::DPad] = {at(list, 0), at(list, 0)};
    // The slots are in the order in which SpritesRender::UpdateDpadSprites counts them: slot 0,
    // up-left, takes list entry 5, and the centre slot 4 takes entry 0, the D-pad at rest.
    constexpr std::array<std::size_t, 9> kRowByRow = {5, 1, 6, 3, 0, 4, 7, 2, 8};
    std::ranges::transform(kRowByRow, result.dPadDirections.begin(), [&](std::size_t i) { return at(list, i); });

    // and then each button, idle and pressed.
    using enum TouchControl;
    auto& buttons = result.controls;
    // Starts at 9, after the D-pad's entries: A gets 9 and 10, start 21 and 22, C3 27 and 28.
    std::size_t next = kRowByRow.size();
    for (Faces* faces : {&buttons[A], &buttons[B], &buttons[C], &buttons[X], &buttons[Y], &buttons[Z], &result.start,
                         &buttons[C1], &buttons[C2], &buttons[C3]}) {
        *faces = {at(list, next), at(list, next + 1)};
        next += 2;
    }
    return result;
}

} // namespace zarnok
