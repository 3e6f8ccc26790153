/*
 * Builds a whole frame from the machine's state, which it reads but never changes. DrawPicture
 * chooses between the title and the fight, and paints the fight in layers: street, fighters with
 * their sparks, panels, then at most one banner or hint. The street covers the whole visible area,
 * so nothing has to be cleared first. World positions have the camera subtracted, while panels and
 * banners stay at fixed places. DrawRewindMarks distorts what is already on the canvas, so it has
 * to come after the picture.
 */
#include "standins/console/drawing/Picture.h"

#include "standins/console/drawing/Figures.h"
#include "standins/console/drawing/Font.h"
#include "standins/console/drawing/Street.h"
#include "standins/console/game/Game.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace zarnok::console {
namespace {

constexpr int kCentre = Canvas::kWidth / 2;
constexpr Colour kDim = 0x9AA3D0;
constexpr std::array kPlayerColours = {kCyan, kMagenta};

/// A short text with a number in it, made without the heap.
class Numbered {
public:
    Numbered(const char* label, int number, int digits = 1)
    {
        // `digits` is a minimum width filled with zeros: 1500 with 6 digits reads 001500, and a
        // longer number is written in full. Text beyond 31 characters is cut off.
        std::snprintf(_text.data(), _text.size(), "%s%0*d", label, digits, number);
    }

    // The view points into this object. A temporary lasts until the end of the drawing call it is
    // passed to, so the view must not be kept longer.
    operator std::string_view() const { return _text.data(); }

private:
    std::array<char, 32> _text;
};

bool Blink(const Machine& machine)
{
    return machine.Frame() % 48 < 32;
}

void DrawBar(Canvas& canvas, int x, int y, int width, int height, const Fighter& fighter, Colour colour)
{
    // Multiplying before dividing keeps the fraction: 45 of 100 on a bar 54 wide fills 24 pixels.
    // The clamp keeps health below zero or above the maximum inside the bar.
    const int filled = std::clamp(fighter.health * width / TraitsOf(fighter.kind).health, 0, width);
    canvas.Box(x - 1, y - 1, width + 2, height + 2, kInk);
    canvas.Box(x, y, width, height, 0x4A1830);
    canvas.Box(x, y, filled, height, colour);
    // The sheen takes the top third, two rows of a player's bar. On the enemies' bars, 2 high, the
    // division gives 0 and nothing is drawn.
    canvas.Box(x, y, filled, height / 3, kWhite, 120);
}

void DrawPlayerPanel(Canvas& canvas, const Machine& machine, int player, int x)
{
    const Fighter& fighter = machine.fighters[player];
    canvas.Box(x, 3, 21, 21, 0x252B5C);
    DrawPortrait(canvas, fighter.kind, {x + 11.0F, 15});
    // The frame follows the portrait so that it covers any hair reaching the edge of the box.
    canvas.Frame(x, 3, 21, 21, kPlayerColours[player]);
    DrawText(canvas, x + 25, 4, TraitsOf(fighter.kind).name, kPlayerColours[player]);
    DrawText(canvas, x + 62, 4, Numbered("", machine.Points(player), 6), kWhite);
    // The colour changes at 25 points of health whatever the fighter's maximum, not at a share of
    // it.
    DrawBar(canvas, x + 26, 16, 54, 6, fighter, fighter.health > 25 ? kGold : 0xE5484D);
    DrawText(canvas, x + 84, 15, "*", kMagenta);
    DrawText(canvas, x + 91, 15, Numbered("", machine.Lives(player)), kWhite);
}

/// The corners stay free for the buttons that a phone draws over the picture.
void DrawPanels(Canvas& canvas, const Machine& machine, int bestPoints)
{
    constexpr int kLeft = 34, kRight = 188;
    canvas.Box(0, 0, Canvas::kWidth, 27, kInk, 150);
    DrawPlayerPanel(canvas, machine, 0, kLeft);
    DrawCentredText(canvas, kCentre, 4, "BEST", kDim);
    DrawCentredText(canvas, kCentre, 15, Numbered("", bestPoints, 6), kGold);
    // Until a second fighter is present, its place shows the stage number and, if a second pad is
    // there, an invitation to join.
    if (machine.fighters[1].Present()) {
        DrawPlayerPanel(canvas, machine, 1, kRight);
    } else {
        DrawText(canvas, kRight + 8, 4, Numbered("STAGE ", machine.stage + 1), kDim);
        if (machine.secondPad && Blink(machine))
            DrawText(canvas, kRight + 8, 15, "2P PRESS START", kMagenta);
    }
}

void DrawSpark(Canvas& canvas, const Spark& spark, int camera)
{
    const Point centre{1.0F * (spark.x - camera), 1.0F * spark.y};
    // The rays move outwards as life runs down: at 10 or more they span 2 to 9 pixels from the
    // centre, at 1 they span 11 to 18, and they get thinner too.
    const float life = std::min<int>(spark.life, 10), spread = 15 - life;
    for (int ray = 0; ray < 7; ++ray) {
        // Seven steps of 0.9 radians go about once round. Adding the spark's x turns each burst
        // differently, yet the same way in each frame.
        const Point direction{std::cos(ray * 0.9F + spark.x), std::sin(ray * 0.9F + spark.x)};
        canvas.Capsule(centre + direction * (spread - 3), centre + direction * (spread + 4), life / 5, 0.4F, kGold);
    }
    canvas.Capsule(centre, centre, life / 2, life / 2, kWhite);
}

void DrawFight(Canvas& canvas, const Machine& machine, int camera)
{
    // A copy, because the machine is constant and its fighters must keep their order.
    auto fighters = machine.fighters;
    const auto backToFront = [](const Fighter& fighter) { return std::pair(fighter.depth, fighter.x); };
    // Fighters with greater depth stand nearer and are painted later. Ties go by x, so that two at
    // the same depth don't swap places at random.
    std::ranges::sort(fighters, {}, backToFront);
    // All shadows are laid down before the first body, so no shadow falls across a fighter.
    for (const auto& fighter : fighters)
        if (fighter.Present())
            DrawShadow(canvas, fighter, camera);
    for (const auto& fighter : fighters)
        if (fighter.Present())
            DrawFighter(canvas, fighter, camera);
    // Bars appear over wounded enemies only, not over untouched or beaten ones. They follow depth
    // and not height, so a bar stays put while its owner is in the air.
    for (const auto& enemy : machine.Enemies())
        if (enemy.Present() && enemy.health > 0 && enemy.health < TraitsOf(enemy.kind).health)
            DrawBar(canvas, enemy.x / kUnit - camera - 12, enemy.depth / kUnit - 86, 24, 2, enemy, kMagenta);
    for (const auto& spark : machine.sparks)
        if (spark.life > 0)
            DrawSpark(canvas, spark, camera);
}

void DrawBanner(Canvas& canvas, std::string_view headline, std::string_view line, Colour colour)
{
    canvas.Box(0, 34, Canvas::kWidth, 42, kInk, 200);
    canvas.Box(0, 34, Canvas::kWidth, 1, colour);
    canvas.Box(0, 75, Canvas::kWidth, 1, colour);
    DrawCentredText(canvas, kCentre, 42, headline, colour, 2);
    DrawCentredText(canvas, kCentre, 62, line, kWhite);
}

void DrawTitle(Canvas& canvas, const Machine& machine, const Stage& stage, int bestPoints)
{
    // The street drifts by one pixel every two frames, and the remainder keeps the camera within a
    // small range however long the title runs.
    DrawStreet(canvas, stage, static_cast<int>(machine.Frame() / 2 % 30000), machine.Frame());
    canvas.Box(0, 0, Canvas::kWidth, Canvas::kVisibleHeight, kInk, 160);
    canvas.Box(0, 62, Canvas::kWidth, 27, kInk, 170);
    // The same text twice, 5 pixels apart: at scale 5 that is one dot of a letter, which makes the
    // magenta copy a solid shadow.
    DrawCentredText(canvas, kCentre + 5, 22, "ZARNOK 2", kMagenta, 5);
    DrawCentredText(canvas, kCentre, 17, "ZARNOK 2", kCyan, 5);
    DrawCentredText(canvas, kCentre, 66, Numbered("BEST ", bestPoints, 6), kGold);

    for (int character = 0; character < kCharacters; ++character) {
        const int x = 64 + 64 * character;
        Fighter fighter{static_cast<Kind>(character), Action::Stand};
        fighter.x = x * kUnit;
        fighter.depth = 172 * kUnit;
        Colour nameColour = kDim;
        // Player 0 is handled last, so its frame and colour win when both have picked the same
        // character. The 2P tag sits on the other side and still shows, dimmed by the boxes laid
        // over it.
        for (int player = machine.secondPad ? 1 : 0; player >= 0; --player) {
            if (machine.Character(player) != fighter.kind)
                continue;
            canvas.Box(x - 28, 90, 56, 100, kInk, 150);
            canvas.Box(x - 28, 90, 56, 100, kPlayerColours[player], 40);
            canvas.Frame(x - 28, 90, 56, 100, kPlayerColours[player]);
            DrawCentredText(canvas, x + (player ? 19 : -19), 93, player ? "2P" : "1P", kPlayerColours[player]);
            fighter.action = Action::Walk;
            nameColour = kWhite;
        }
        // The remainder keeps the frame count within the timer's 16 bits.
        fighter.timer = static_cast<std::int16_t>(machine.Frame() % 0x4000);
        DrawShadow(canvas, fighter, 0);
        DrawFighter(canvas, fighter, 0);
        DrawCentredText(canvas, x, 179, TraitsOf(fighter.kind).name, nameColour);
    }
    if (Blink(machine))
        DrawCentredText(canvas, kCentre, 194, "< PRESS START >", kGold);
    DrawCentredText(canvas, kCentre, 78, "A SPECIAL   B ATTACK   C JUMP", kDim);
}

} // namespace

void DrawPicture(Canvas& canvas, const Machine& machine, const Rom& rom, int bestPoints)
{
    const Stage& stage = rom.StageAt(machine.stage);
    const Phase phase = machine.CurrentPhase();
    if (phase == Phase::Title)
        return DrawTitle(canvas, machine, stage, bestPoints);

    // While `shake` runs, the camera jumps between 0 and 2 pixels every two counts: 6 gives 2, 5
    // and 4 give 0. Panels don't use the camera and hold still.
    const int camera = machine.camera + machine.shake / 2 % 2 * 2;
    DrawStreet(canvas, stage, camera, machine.Frame());
    DrawFight(canvas, machine, camera);
    DrawPanels(canvas, machine, bestPoints);

    // The order sets the priority: the end of a stage or game hides the stage's name, and the hint
    // to walk on waits until the name is gone and no enemy is left.
    if (phase == Phase::StageClear)
        DrawBanner(canvas, "STAGE CLEAR", Numbered("BONUS +", kStageBonus), kGold);
    else if (phase == Phase::GameOver)
        DrawBanner(canvas, "GAME OVER", Numbered("SCORE ", machine.Points(0), 6), kMagenta);
    else if (machine.sceneTimer < 110)
        DrawBanner(canvas, stage.name, Numbered("STAGE ", machine.stage + 1), stage.neon);
    else if (!AnyEnemy(machine) && Blink(machine))
        DrawText(canvas, 252, 40, "GO >", kGold, 2);
}

void DrawRewindMarks(Canvas& canvas, unsigned frame)
{
    canvas.Box(0, 0, Canvas::kWidth, Canvas::kVisibleHeight, kCyan, 24);
    for (const unsigned band : {0, 97}) {
        // The bands run down 97 rows apart and wrap at 216. The lowest `top` is 215, so its last
        // row is 222 and ShiftRow stays within the visible rows.
        const int top = static_cast<int>((frame + band) % (Canvas::kVisibleHeight - 8));
        for (int row = 0; row < 8; ++row)
            canvas.ShiftRow(top + row, 2 + row * 5 % 7);
        canvas.Box(0, top + 3, Canvas::kWidth, 2, kWhite, 70);
    }
    DrawText(canvas, 40, 40, "<<", kWhite, 2);
}

} // namespace zarnok::console
