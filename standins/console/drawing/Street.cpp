/*
 * Paints an endless night street from nothing but a camera position, a frame number and the
 * stage's colours. StreetPainter works from back to front: sky, two skylines that scroll more
 * slowly than the street, ground, then shops, fences and lamps. ForEachTile turns a scroll
 * position into tile numbers, and Scatter turns those numbers into sizes, colours and windows, so
 * a place looks the same whenever it comes back into view. The frame number drives just the
 * twinkling, blinking, flickering and ripples.
 */
#include "standins/console/drawing/Street.h"

#include "standins/console/drawing/Font.h"

namespace zarnok::console {
namespace {

constexpr int kPavement = 150;
constexpr int kRoad = 172;
constexpr int kShopWidth = 112;
constexpr int kShopTop = 74;
constexpr Colour kLamplight = 0xFFE2A0;
constexpr std::array<std::string_view, 8> kSigns = {"NOODLES", "ARCADE", "24 HOURS", "RECORDS",
                                                    "HOTEL",   "BOXING", "JAZZ",     "LAUNDRY"};

/// The street is not stored: what stands at a place follows from the place.
unsigned Scatter(unsigned a, unsigned b = 0)
{
    // The products are meant to wrap around, which unsigned numbers do by definition. The right
    // shifts carry high bits down into the low ones, which matter most to the small remainders the
    // callers take.
    unsigned mixed = (a * 0x9E3779B1) ^ (b * 0x7FEB352D + 0x1234567);
    mixed = (mixed ^ mixed >> 15) * 0x846CA68B;
    return mixed ^ mixed >> 13;
}

/// Calls `draw(index, x)` for every tile of a scrolling row that is in or near the picture.
void ForEachTile(int scroll, int width, auto draw)
{
    // Scroll 250 with width 112 visits tiles 1 to 6, at x from -138 to 422. The spare tile on each
    // side lets things that overhang their tile slide in smoothly. At scroll 0 the first index is
    // -1, which becomes a large unsigned number but still gives the same scatter each time.
    for (int index = scroll / width - 1; index * width - scroll < Canvas::kWidth + width; ++index)
        draw(static_cast<unsigned>(index), index * width - scroll);
}

class StreetPainter {
public:
    StreetPainter(Canvas& canvas, const Stage& stage, int camera, unsigned frame)
        : _canvas(canvas), _stage(stage), _camera(camera), _frame(frame)
    {
    }

    void Paint()
    {
        Sky();
        // The farther row comes first and moves at a sixth of the camera's speed, the nearer one
        // at half. The nearer walls are mixed with more ink, yet their windows glow brighter.
        Skyline(_camera / 6, 26, 40, Mix(_stage.skyBelow, kInk, 110), 50);
        Skyline(_camera / 2, 44, 28, Mix(_stage.skyBelow, kInk, 190), 170);
        Ground();
        ForEachTile(_camera, kShopWidth, [&](unsigned index, int x) {
            if (index % 3 == 2)
                Fence(x);
            else
                Shop(index, x);
        });
        // A lamp's tile spans three shops, so the lamp stands 268 pixels in, which is 44 pixels
        // into the fence that fills the third place.
        ForEachTile(_camera, 3 * kShopWidth, [&](unsigned, int x) { Lamp(x + 2 * kShopWidth + 44); });
    }

private:
    void Sky()
    {
        // The gradient is finished at row 100; the limit of 256 keeps Mix from overshooting on the
        // rows below.
        for (int y = 0; y < kPavement; y += 5)
            _canvas.Box(0, y, Canvas::kWidth, 5, Mix(_stage.skyAbove, _stage.skyBelow, std::min(y * 256 / 100, 256)));
        // A star's place depends on its number alone, so stars ignore the camera. Their brightness
        // is drawn afresh every 24 frames, from 60 to 219.
        for (unsigned star = 0; star < 44; ++star)
            _canvas.Box(Scatter(star) % Canvas::kWidth, Scatter(star, 1) % 70, 1, 1, kWhite,
                        60 + Scatter(star, _frame / 24 + star) % 160);
        // The moon moves one pixel for every 24 of the camera, slower than the far skyline, so it
        // seems farther away.
        const int moon = 252 - _camera / 24;
        _canvas.Ellipse(moon, 46, 24, 24, kLamplight, 20);
        _canvas.Ellipse(moon, 46, 18, 18, kLamplight, 30);
        _canvas.Ellipse(moon, 46, 13, 13, 0xFFF3D6);
        _canvas.Ellipse(moon - 4, 42, 3, 3, 0xE8D5B5);
        _canvas.Ellipse(moon + 5, 50, 4, 3, 0xE8D5B5);
    }

    void Skyline(int scroll, int width, int highest, Colour wall, int glow)
    {
        ForEachTile(scroll, width, [&](unsigned index, int x) {
            // Mixing the width into the seed gives the two skylines different towers for the same
            // index. The divisions by 64 and 7 below take other parts of the seed, so that width
            // and aerial don't simply follow height.
            const unsigned seed = Scatter(index, width);
            const int top = highest + seed % 52;
            const int towerWidth = width - 2 - seed / 64 % (width / 4);
            _canvas.Box(x, top, towerWidth, kPavement - top, wall);
            _canvas.Box(x, top, towerWidth, 1, _stage.neon, glow / 3);
            if (seed / 7 % 3 == 0) {
                _canvas.Box(x + 6, top - 9, 1, 9, wall);
                // Neighbouring towers blink in turn, 40 frames each. In the dark phase the opacity
                // is 0, which leaves the sky as it is.
                _canvas.Box(x + 6, top - 10, 1, 1, kMagenta, (_frame / 40 + index) % 2 * glow);
            }
            for (int y = top + 4; y < kPavement - 8; y += 6)
                for (int column = 3; column < towerWidth - 3; column += 5)
                    if (const unsigned window = Scatter(seed + column, y) % 12; window < 4)
                        _canvas.Box(x + column, y, 2, 3, window == 0 ? Colour(_stage.neon) : kLamplight, glow);
        });
    }

    void Ground()
    {
        _canvas.Box(0, kPavement, Canvas::kWidth, kRoad - kPavement, 0x3A3D68);
        _canvas.Box(0, kPavement, Canvas::kWidth, 3, kInk, 110);
        _canvas.Box(0, kPavement + 10, Canvas::kWidth, 1, kInk, 50);
        ForEachTile(_camera, 28, [&](unsigned, int x) {
            for (int y = kPavement; y < kRoad - 2; y += 2)
                _canvas.Box(x - (y - kPavement) / 2, y, 1, 2, kInk, 60);
        });
        _canvas.Box(0, kRoad - 2, Canvas::kWidth, 1, 0x6A70A8);
        _canvas.Box(0, kRoad - 1, Canvas::kWidth, 4, 0x22244A);
        for (int y = kRoad + 3; y < Canvas::kVisibleHeight; y += 7)
            _canvas.Box(0, y, Canvas::kWidth, 7, Mix(0x1A1C3A, 0x2C2F56, (y - kRoad) * 5));
        ForEachTile(_camera, 72, [&](unsigned index, int x) {
            for (int row = 0; row < 3; ++row)
                _canvas.Box(x - row, 201 + row, 34, 1, kGold, 110);
            for (unsigned grit = 0; grit < 14; ++grit)
                _canvas.Box(x + Scatter(index, grit) % 72, kRoad + 5 + Scatter(grit, index) % 48, 2, 1, kWhite, 18);
        });
    }

    void Shop(unsigned index, int x)
    {
        // The neon colour is part of the seed, so the same stretch of street differs between
        // stages with different neon.
        const unsigned seed = Scatter(index, _stage.neon);
        const std::array<Colour, 3> neons = {_stage.neon, kMagenta, kCyan};
        const Colour neon = neons[seed % neons.size()];
        const Colour wall = Mix(index % 2 ? 0x2B2148 : 0x1F2850, _stage.skyBelow, 36);
        // Roofs come at three heights, 74, 67 or 60.
        const int top = kShopTop - seed / 8 % 3 * 7;

        _canvas.Box(x, top, kShopWidth, kPavement - top, wall);
        for (int y = top + 5; y < kPavement; y += 5) {
            _canvas.Box(x, y, kShopWidth, 1, kInk, 56);
            // Courses are 5 rows apart, so `y` is odd and even by turns and the joints start at 10
            // or 3. That shifts each course by half a brick of 14.
            for (int joint = y % 2 * 7 + 3; joint < kShopWidth; joint += 14)
                _canvas.Box(x + joint, y - 4, 1, 4, kInk, 56);
        }
        _canvas.Box(x - 1, top - 3, kShopWidth + 2, 4, Mix(wall, kWhite, 36));
        _canvas.Box(x + kShopWidth - 2, top + 1, 2, kPavement - top - 1, kInk, 120);

        ShopWindow(x + 8, seed, neon);
        _canvas.Box(x + 80, 106, 22, kPavement - 106, kInk);
        _canvas.Frame(x + 80, 106, 22, kPavement - 105, Mix(wall, kWhite, 44));
        _canvas.Box(x + 84, 110, 14, 16, Mix(kInk, kLamplight, 110));
        _canvas.Box(x + 97, 130, 2, 3, kGold);

        // About a third of the shops can flicker at all. Theirs dims for four frames at a time,
        // about once in 14 tries.
        const bool flickers = seed / 5 % 3 == 0 && Scatter(_frame / 4, index) % 14 == 0;
        // Neighbouring indices give neighbouring entries, so two shops side by side never share a
        // sign. The length of the stage's name shifts the sequence.
        Sign(x + kShopWidth / 2, kSigns[(index + _stage.name.size()) % kSigns.size()],
             flickers ? Mix(neon, kInk, 150) : neon);
    }

    void ShopWindow(int x, unsigned seed, Colour neon)
    {
        constexpr int kWidth = 64;
        // The light fades downwards, from 100 at the top strip to 44 at the lowest, behind dark
        // goods 4 to 14 pixels high.
        for (int y = 108; y < 140; y += 4)
            _canvas.Box(x, y, kWidth, 4, Mix(kInk, neon, 100 - (y - 108) * 2));
        for (int item = 0; item < 7; ++item) {
            const int height = 4 + Scatter(seed, item) % 11;
            _canvas.Box(x + 4 + item * 8, 140 - height, 6, height, kInk, 170);
        }
        _canvas.Frame(x - 1, 107, kWidth + 2, 34, kInk);
        _canvas.Box(x + kWidth / 2, 108, 1, 32, kInk);
        // Odd stripes are one row longer, which gives the awning its toothed edge. It is painted
        // after the frame and hides the top of the window.
        for (int stripe = 0; stripe < 9; ++stripe)
            _canvas.Box(x - 4 + stripe * 8, 102, 8, 7 + stripe % 2, Mix(stripe % 2 ? neon : kWhite, kInk, 120));
    }

    void Sign(int centre, std::string_view text, Colour neon)
    {
        const int width = static_cast<int>(text.size()) * kLetterWidth + 13;
        _canvas.Ellipse(centre, 89, width * 3 / 4, 16, neon, 20);
        _canvas.Ellipse(centre, 89, width * 5 / 8, 12, neon, 26);
        _canvas.Box(centre - width / 2, 81, width, 15, kInk);
        _canvas.Frame(centre - width / 2, 81, width, 15, neon);
        DrawCentredText(_canvas, centre, 85, text, Mix(neon, kWhite, 110));

        // The wet road mirrors it.
        for (int y = kRoad + 5; y < kRoad + 40; y += 2) {
            // Each row of the reflection is widened by 0 to 6 pixels on both sides, drawn afresh
            // every 10 frames, which makes it waver. Opacity falls from 43 at the top to 9 at the
            // last row.
            const int ripple = static_cast<int>(Scatter(y, _frame / 10) % 7);
            _canvas.Box(centre - width / 3 - ripple, y, width * 2 / 3 + ripple * 2 - (y - kRoad) / 2, 1, neon,
                        48 - (y - kRoad));
        }
    }

    void Fence(int x)
    {
        constexpr Colour kIron = 0x10122A;
        for (int bar = 2; bar < kShopWidth; bar += 6)
            _canvas.Box(x + bar, 116, 1, 24, kIron);
        _canvas.Box(x, 119, kShopWidth, 2, kIron);
        _canvas.Box(x, 138, kShopWidth, kPavement - 138, 0x262A50);
        _canvas.Box(x, 138, kShopWidth, 1, 0x4A5088);
        // This box reaches row 153, past the top of the pavement, so it stands in front of the
        // wall. That works because Ground has already been painted.
        _canvas.Box(x + 76, 134, 16, 20, 0x1E4A50);
        _canvas.Box(x + 74, 132, 20, 3, 0x2F7078);
        for (int rib = 79; rib < 90; rib += 4)
            _canvas.Box(x + rib, 137, 1, 15, kInk, 110);
    }

    void Lamp(int x)
    {
        // The cone of light widens from a half-width of 4 at the lamp to 41 at row 165, where it
        // meets the pool, and fades from 40 to 7. Light comes before the post, which therefore
        // stays dark.
        for (int y = 66; y < 166; ++y) {
            const int half = 4 + (y - 66) * 3 / 8;
            _canvas.Box(x + 12 - half, y, 2 * half, 1, kLamplight, 40 - (y - 66) / 3);
        }
        _canvas.Ellipse(x + 12, 166, 44, 10, kLamplight, 30);
        _canvas.Box(x - 1, 62, 3, 96, kInk);
        _canvas.Box(x + 1, 66, 1, 80, 0x5A5F90);
        _canvas.Box(x - 3, 148, 7, 11, kInk);
        _canvas.Box(x - 1, 61, 20, 3, kInk);
        _canvas.Box(x + 7, 64, 11, 2, 0xFFF6DC);
    }

    Canvas& _canvas;
    const Stage& _stage;
    int _camera;
    unsigned _frame;
};

} // namespace

void DrawStreet(Canvas& canvas, const Stage& stage, int camera, unsigned frame)
{
    StreetPainter(canvas, stage, camera, frame).Paint();
}

} // namespace zarnok::console
