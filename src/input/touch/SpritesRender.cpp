/*
 * The setters for sprites, colours and scale store their values and let Redraw put them on the
 * image. Redraw does nothing before Create, and Create ends with it, so earlier settings still
 * take effect. Positions and state changes are not kept that way: without an image they are
 * dropped.
 */
#include "input/touch/SpritesRender.h"

namespace zarnok {

void SpritesRender::Create(std::string name, Object& parent)
{
    _image = &parent.AddChild(std::move(name)).Add<ui::Image>();
    _image->raycastTarget = true;
    Redraw();
}

void SpritesRender::SetSprites(Sprite idle, Sprite pressed)
{
    _idleSprite = std::move(idle);
    _pressedSprite = std::move(pressed);
    Redraw();
}

void SpritesRender::SetColors(Color idle, Color pressed)
{
    _idleColor = idle;
    _pressedColor = pressed;
    Redraw();
}

void SpritesRender::SetScale(float scale)
{
    _scale = scale;
    Redraw();
}

void SpritesRender::SetLocalPosition(Vec2 position)
{
    if (_image)
        _image->object().transform.position = position;
}

void SpritesRender::UpdateState(State state)
{
    if (_image && std::exchange(_currentState, state) != state)
        Redraw();
}

void SpritesRender::UpdateDpadSprites(Vec2 direction)
{
    // Columns run from left to right and rows from top to bottom: down-right, (1, -1), gives 2 + 3
    // * 2 = 8, and the centre gives 4.
    const Sprite& sprite = _dPadStateSprite[static_cast<std::size_t>((direction.x + 1) + 3 * (1 - direction.y))];
    // Swaps the picture only. It is drawn at the size that Redraw took from the pressed sprite,
    // and the next Redraw replaces it.
    if (_image && _currentState == State::Pressed && sprite)
        _image->sprite = sprite;
}

void SpritesRender::Redraw()
{
    if (!_image)
        return;
    const bool pressed = _currentState == State::Pressed;
    _image->sprite = pressed ? _pressedSprite : _idleSprite;
    _image->color = pressed ? _pressedColor : _idleColor;
    // Sized and not scaled, so that the picture is rasterised for the pixels it covers. No picture, no size.
    _image->object().transform.sizeDelta = _image->sprite.NativeSize() * _scale;
}

} // namespace zarnok
