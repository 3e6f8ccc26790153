#pragma once

#include "platform/ui/Image.h"

#include <array>

namespace zarnok {

/// The picture of an on-screen control, on a child object of its own. It can be dressed before it is created.
class SpritesRender {
public:
    enum class State { Idle, Pressed };

    /// Children that are created later draw in front.
    void Create(std::string name, Object& parent);

    void SetSprites(Sprite idle, Sprite pressed);
    /// For the directions of a D-pad, row by row from up-left. An empty slot leaves the picture as it is.
    void SetStateSprites(std::array<Sprite, 9> sprites) { _dPadStateSprite = std::move(sprites); }
    void SetColors(Color idle, Color pressed);
    void SetScale(float scale);
    void SetLocalPosition(Vec2 position);

    void UpdateState(State state);
    /// While pressed, shows the picture for a direction whose components are -1, 0 or 1, y up.
    void UpdateDpadSprites(Vec2 direction);

    // In screen pixels; zero before `Create`.
    float CircleRadius() const { return _image ? _image->object().ScreenRect().size.x / 2 : 0; }
    Vec2 WordPointPosition() const { return _image ? _image->object().ScreenPosition() : Vec2{}; }

private:
    void Redraw();

    Sprite _idleSprite;
    Sprite _pressedSprite;
    std::array<Sprite, 9> _dPadStateSprite;
    Color _idleColor;
    Color _pressedColor = Color().WithAlpha(0.5f);
    float _scale = 1;
    State _currentState = State::Idle;
    Ref<ui::Image> _image;
};

} // namespace zarnok
