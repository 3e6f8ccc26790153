#pragma once

#include "platform/ui/Image.h"

namespace zarnok {

/// Darkens the gaps between the rows of a picture, as a picture tube does.
class ScanLines {
public:
    /// `strength` is the share of the light that is lost in the middle of a gap.
    void Draw(Painter& painter, const Rect& area, int rows, float strength);

private:
    std::unique_ptr<Texture> _mask; // one pixel wide, with a row for each row of the screen
    int _rows = 0;
};

/// The element that shows the game's picture.
class GameImage final : public ui::RawImage {
public:
    bool scanLines = false;

    void Draw(Painter& painter, const ui::View& view) override;

private:
    ScanLines _lines;
};

} // namespace zarnok
