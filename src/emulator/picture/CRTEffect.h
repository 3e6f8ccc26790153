#pragma once

#include "emulator/picture/GameImage.h"

namespace zarnok {

/// Lays a picture-tube look over all that is drawn behind its object. No scene uses it at present.
class CRTEffect : public ui::Element {
public:
    int rows = 240;
    float strength = 0.5f;

    void Draw(Painter& painter, const ui::View& view) override { _lines.Draw(painter, view.Area(), rows, strength); }

private:
    ScanLines _lines;
};

/// The same with a finer, fainter look of its own.
class CRT2 final : public CRTEffect {
    void Start() override
    {
        rows = 360;
        strength = 0.25f;
    }
};

} // namespace zarnok
