/*
 * Turns a fighter's action and timer into a picture in two steps. PoseOf blends fixed skeletons
 * into the pose for this frame, and FigurePainter then scales, mirrors and flips that pose onto
 * the canvas as chains of capsules. There is no depth test, so the order of the calls decides what
 * covers what, from the far arm to the near one. A table entry for each kind supplies proportions,
 * colours and hair, and the portrait reuses the same head code without a body.
 */
#include "standins/console/drawing/Figures.h"

#include <cmath>

namespace zarnok::console {
namespace {

enum class Hair { Short, Bald, Ponytail, Cap, Crest, Horns };

// `size` scales the whole figure, while `bulk` thickens torso, arms and legs but leaves head and
// boots alone. `accent` colours the belt, the hands of those without sleeves and the headband of
// `Hair::Short`.
struct Look {
    float size, bulk;
    Colour skin, top, trousers, boots, hair, accent;
    Hair style;
    bool sleeves;
};

/// In the order of `Kind`.
constexpr std::array<Look, kKindCount> kLooks = {{
    {1.00F, 1.00F, 0xF0B48A, 0x22B8D0, 0x2F4BA8, 0xE8ECFF, 0x4A2A1E, 0xFF3D7F, Hair::Short, false},
    {1.08F, 1.24F, 0xA06A44, 0xFFC933, 0x2E7A52, 0x5A3A26, 0x20141A, 0xE5484D, Hair::Bald, false},
    {0.98F, 0.82F, 0xFFD0B0, 0xFF3D7F, 0x4A3A8A, 0xF4F6FF, 0xB6F0FF, 0xFFC933, Hair::Ponytail, false},
    {0.86F, 0.92F, 0xD09468, 0x2FBF71, 0xD8DCF0, 0xE5484D, 0xFF8A2A, 0xFF8A2A, Hair::Cap, true},
    {0.98F, 0.92F, 0xD8A890, 0x6A4AB0, 0x55596E, 0x8A8FA8, 0x8CF04A, 0x8CF04A, Hair::Crest, true},
    {0.94F, 0.80F, 0xC8967A, 0xD06A28, 0x6A3040, 0xC8C8D8, 0xB02A3A, 0xF4F6FF, Hair::Cap, false},
    {1.12F, 1.42F, 0xD8967E, 0x8890A8, 0x6A4A34, 0x3A3440, 0x7A3A20, 0x3A3440, Hair::Bald, false},
    {1.22F, 1.26F, 0x9AB4C8, 0xB81E3C, 0x3A2A58, 0xFFC933, 0xFFC933, 0xFF3D7F, Hair::Horns, true},
}};

// An elbow and hand, or a knee and foot. The shoulder or hip end is missing here because
// FigurePainter::Body derives it from the torso.
struct Limb {
    Point joint, end;
};

/// In pixels from the point between the feet: x is forward, y is up.
struct Pose {
    Point hip, chest, head;
    Limb farArm, nearArm, farLeg, nearLeg;
};

// clang-format off
//                         hip       chest     head       far arm               near arm               far leg               near leg
constexpr Pose kGuard    {{0, 29},  {1, 45},  {3, 57},   {{10, 39}, {16, 48}}, {{-3, 36}, {7, 42}},   {{8, 17}, {9, 3}},    {{-4, 16}, {-10, 3}}};
constexpr Pose kJab      {{2, 28},  {6, 44},  {8, 56},   {{20, 47}, {33, 48}}, {{0, 36}, {9, 43}},    {{11, 16}, {12, 3}},  {{-4, 15}, {-11, 3}}};
constexpr Pose kCross    {{4, 27},  {10, 43}, {13, 55},  {{4, 37}, {12, 43}},  {{22, 45}, {36, 47}},  {{13, 16}, {13, 3}},  {{-4, 15}, {-14, 3}}};
constexpr Pose kKick     {{2, 31},  {-6, 45}, {-8, 57},  {{2, 42}, {8, 50}},   {{-16, 40}, {-19, 31}},{{0, 17}, {-2, 3}},   {{19, 38}, {36, 45}}};
constexpr Pose kTuck     {{0, 29},  {3, 44},  {6, 56},   {{12, 46}, {16, 55}}, {{-7, 39}, {1, 35}},   {{13, 28}, {8, 15}},  {{7, 21}, {-5, 13}}};
constexpr Pose kJumpKick {{0, 26},  {-8, 39}, {-9, 51},  {{2, 42}, {9, 47}},   {{-18, 36}, {-23, 43}},{{9, 17}, {-4, 14}},  {{17, 23}, {34, 19}}};
constexpr Pose kSpin     {{0, 33},  {-2, 49}, {-2, 61},  {{10, 52}, {20, 56}}, {{-15, 50}, {-27, 50}},{{-1, 19}, {-2, 5}},  {{18, 35}, {36, 36}}};
constexpr Pose kWindUp   {{-2, 27}, {-6, 42}, {-5, 54},  {{5, 40}, {13, 44}},  {{-18, 41}, {-15, 52}},{{8, 16}, {11, 3}},   {{-6, 15}, {-12, 3}}};
constexpr Pose kHurt     {{-1, 28}, {-8, 42}, {-14, 52}, {{2, 39}, {10, 36}},  {{-10, 33}, {-2, 28}}, {{7, 16}, {10, 3}},   {{-3, 15}, {-9, 3}}};
constexpr Pose kFall     {{0, 16},  {-15, 21},{-27, 22}, {{-9, 32}, {0, 37}},  {{-13, 11}, {-4, 7}},  {{12, 25}, {24, 22}}, {{13, 17}, {24, 9}}};
constexpr Pose kDown     {{0, 5},   {-16, 6}, {-28, 6},  {{-22, 12}, {-33, 12}},{{-9, 3}, {0, 2}},    {{12, 12}, {22, 4}},  {{13, 4}, {27, 4}}};
// clang-format on

Pose Blend(const Pose& from, const Pose& to, float share)
{
    // Points travel in straight lines rather than turning about their joints, so a limb can be a
    // little shorter halfway through a blend.
    const auto point = [share](Point a, Point b) { return a + (b - a) * share; };
    const auto limb = [&](Limb a, Limb b) { return Limb{point(a.joint, b.joint), point(a.end, b.end)}; };
    return {point(from.hip, to.hip),       point(from.chest, to.chest),    point(from.head, to.head),
            limb(from.farArm, to.farArm),  limb(from.nearArm, to.nearArm), limb(from.farLeg, to.farLeg),
            limb(from.nearLeg, to.nearLeg)};
}

/// Out to `pose` by frame `out`, held until `back`, and in guard again by frame `end`.
Pose Thrust(const Pose& pose, int timer, int out, int back, int end)
{
    // For the jab (3, 7, 11), frame 1 gives a third of the pose, frame 3 gives 8/4, clamped to the
    // full pose, and frame 9 gives 2/4. Beyond `end` the share would be negative, and the clamp
    // keeps the guard. With `out` at 0 a timer from zero up takes the second branch, so nothing is
    // divided by zero.
    const float share = timer < out ? 1.0F * timer / out : 1.0F * (end - timer) / (end - back);
    return Blend(kGuard, pose, std::fmax(std::fmin(share, 1.0F), 0.0F));
}

// The legs are left out, so the feet stay planted while the rest moves. Rounding makes the body
// move in whole steps.
Pose Bob(Pose pose, float by)
{
    for (Point* point : {&pose.hip, &pose.chest, &pose.head, &pose.farArm.joint, &pose.farArm.end, &pose.nearArm.joint,
                         &pose.nearArm.end})
        point->y += std::round(by);
    return pose;
}

Limb Stride(float angle)
{
    // The foot is raised only while the cosine is positive, which is when the sine grows and the
    // foot swings forward. For the other half of the turn it slides back at height 3. At angle 0
    // the foot is at (0, 8), at a quarter turn at (11, 3).
    const float forward = std::sin(angle), lift = std::fmax(std::cos(angle), 0.0F);
    return {{3 + 7 * forward + 4 * lift, 17 + 3 * lift}, {11 * forward, 3 + 5 * lift}};
}

Pose PoseOf(const Fighter& fighter)
{
    const int timer = fighter.timer;
    switch (fighter.action) {
    case Action::Walk: {
        const float angle = timer * 0.21F;
        // The doubled angle gives two rises for each full stride, one per leg. The body is
        // highest, by 2, as a foot passes below it and lowest when the legs are furthest apart.
        Pose pose = Bob(kGuard, 1 + std::cos(2 * angle));
        pose.nearLeg = Stride(angle);
        // The legs run half a turn apart. At 0.21 a frame a full stride takes about 30 frames.
        pose.farLeg = Stride(angle + 3.14F);
        return pose;
    }
    case Action::Jab:
        return Thrust(kJab, timer, 3, 7, 11);
    case Action::Cross:
        return Thrust(kCross, timer, 4, 8, 13);
    case Action::Kick:
        return Thrust(kKick, timer, 6, 14, 22);
    case Action::Spin:
        return Thrust(kSpin, timer, 4, 27, 32);
    case Action::WindUp:
        return Thrust(kWindUp, timer, 8, 60, 61);
    // An `out` of 0 shows the blow at full strength on the first frame, without easing in.
    case Action::Hurt:
        return Thrust(kHurt, timer, 0, 12, 22);
    case Action::Jump:
        return Thrust(kTuck, timer, 6, 22, 32);
    case Action::JumpKick:
        return kJumpKick;
    case Action::Fall:
        // The fall starts from the hurt pose rather than from guard, and takes 8 frames.
        return Blend(kHurt, kFall, std::fmin(timer / 8.0F, 1.0F));
    case Action::Down:
        // A fighter with health left lies still up to frame 34 and rises over the next 10. One
        // without health stays down, and DrawFighter makes it blink.
        return fighter.health > 0 && timer > 34 ? Blend(kDown, kGuard, std::fmin((timer - 34) / 10.0F, 1.0F)) : kDown;
    default:
        return Bob(kGuard, std::sin(timer * 0.11F));
    }
}

class FigurePainter {
public:
    FigurePainter(Canvas& canvas, const Look& look, Point origin, int facing, bool flash = false)
        : _canvas(canvas), _look(look), _origin(origin), _facing(facing), _flash(flash)
    {
    }

    void Body(const Pose& pose)
    {
        // Far limbs come first, mixed with ink to set them back, and the near arm comes last so
        // that it crosses in front of torso and head.
        Arm(pose.chest + Point{3, 1}, pose.farArm, kFarShade);
        Leg(pose.hip + Point{2, -1}, pose.farLeg, kFarShade);
        Leg(pose.hip + Point{-1, -1}, pose.nearLeg, 0);
        const Point waist = pose.hip + (pose.chest - pose.hip) * 0.3F;
        Part({{waist, 5.2F}, {pose.chest + (pose.hip - pose.chest) * 0.1F, 7.2F}}, _look.top, _look.bulk);
        Detail(pose.hip + Point{-3.5F, 1} * _look.bulk, pose.hip + Point{3.5F, 1} * _look.bulk, 1.3F, _look.accent);
        Head(pose.head);
        Arm(pose.chest + Point{-3, 1}, pose.nearArm, 0);
    }

    void Head(Point at)
    {
        const auto lock = [&](Point from, Point to, float fromRadius, float toRadius) {
            Part({{at + from, fromRadius}, {at + to, toRadius}}, _look.hair);
        };
        // Ponytail, crest and horns are painted before the skull, which then hides their roots.
        if (_look.style == Hair::Ponytail)
            Part({{at + Point{-5, 5}, 2}, {at + Point{-10, 2}, 3}, {at + Point{-11, -9}, 1}}, _look.hair);
        if (_look.style == Hair::Crest)
            for (const float x : {-5.0F, -1.5F, 2.0F})
                lock({x * 0.7F, 4}, {x * 1.3F - 1, 11}, 2.2F, 0.8F);
        if (_look.style == Hair::Horns)
            for (const float side : {-1.0F, 1.0F})
                lock({4 * side, 4}, {7.5F * side, 11}, 2, 0.6F);

        Part({{at + Point{0, 1}, 5.4F}, {at + Point{1, -2}, 4.4F}}, _look.skin);
        // A bald head gets its hair colour below the centre, at the chin. Crest and horns bring
        // their own hair, so the rest get a cap of hair on top and a strip down the back.
        if (_look.style == Hair::Bald) {
            Detail(at + Point{0, -4}, at + Point{3.5F, -4.5F}, 2.2F, _look.hair);
        } else if (_look.style != Hair::Crest && _look.style != Hair::Horns) {
            Detail(at + Point{-2.5F, 4.5F}, at + Point{2.5F, 5.2F}, 2.7F, _look.hair);
            Detail(at + Point{-3.8F, 3}, at + Point{-3.8F, 0}, 2, _look.hair);
        }
        if (_look.style == Hair::Cap)
            Detail(at + Point{2, 3.4F}, at + Point{9, 3.2F}, 1, _look.hair);
        if (_look.style == Hair::Short)
            Detail(at + Point{-7, 2}, at + Point{4.6F, 3.2F}, 0.9F, _look.accent);
        Detail(at + Point{1.6F, 0.6F}, at + Point{3.6F, 0.6F}, 0.9F, kWhite);
        // The pupil sits at the front of the eye's white and so shows which way the head faces.
        Detail(at + Point{3.4F, 0.9F}, at + Point{3.4F, 0.1F}, 0.8F, _look.style == Hair::Horns ? kMagenta : kInk);
    }

private:
    static constexpr int kFarShade = 64;

    struct Node {
        Point at;
        float radius;
    };

    // Poses have y pointing up and the canvas has it pointing down, hence the minus. With origin
    // (100, 150), facing -1 and size 1, the point (10, 40) lands at (90, 110).
    Point Place(Point point) const { return _origin + Point{point.x * _facing, -point.y} * _look.size; }

    void Detail(Point from, Point to, float radius, Colour colour)
    {
        _canvas.Capsule(Place(from), Place(to), radius * _look.size, radius * _look.size, _flash ? kWhite : colour);
    }

    /// A chain of capsules: outlined, and lit from above.
    void Part(std::initializer_list<Node> nodes, Colour colour, float bulk = 1)
    {
        const auto layer = [&](Point offset, float scale, float extra, Colour paint) {
            // Only radii are scaled here; Place has already scaled the positions. `offset` and
            // `extra` stay in plain pixels, so the outline is equally thick on big and small
            // fighters.
            scale *= _look.size * bulk;
            for (const Node* node = nodes.begin(); node + 1 != nodes.end(); ++node)
                _canvas.Capsule(Place(node[0].at) + offset, Place(node[1].at) + offset, node[0].radius * scale + extra,
                                node[1].radius * scale + extra, paint);
        };
        // Flashing whitens the fill but not the ink outline, so the shape stays readable.
        if (_flash)
            colour = kWhite;
        // Each layer covers the whole chain before the next begins; capsule by capsule, the
        // outline of one would cut across the fill of its neighbour. The order is outline, shaded
        // edge, main colour moved up and forward, and a thin highlight.
        layer({}, 1, 1, kInk);
        layer({}, 1, 0, Mix(colour, 0x241448, 96));
        layer({0.6F * _facing, -0.7F}, 1, -0.9F, colour);
        layer({1.1F * _facing, -1.4F}, 0.3F, 0, Mix(colour, kWhite, 64));
    }

    void Arm(Point shoulder, const Limb& arm, int shade)
    {
        const Colour cloth = Mix(_look.sleeves ? _look.top : _look.skin, kInk, shade);
        Part({{shoulder, 3.6F}, {arm.joint, 2.8F}, {arm.end, 2.4F}}, cloth, _look.bulk);
        // The hand is a chain whose two nodes coincide, which Capsule draws as a disc. Its radius
        // grows with the root of `bulk`, so heavy fighters don't get huge fists.
        Part({{arm.end, 3.1F}, {arm.end, 3.1F}}, Mix(_look.sleeves ? _look.skin : _look.accent, kInk, shade),
             std::sqrt(_look.bulk));
    }

    void Leg(Point hip, const Limb& leg, int shade)
    {
        Part({{hip, 4.8F}, {leg.joint, 3.9F}, {leg.end, 2.9F}}, Mix(_look.trousers, kInk, shade), _look.bulk);
        const Point shin = leg.end - leg.joint;
        // The foot is set at a right angle to the shin. A shin pointing straight down, (0, -14),
        // gives toes at (4.5, 0), straight ahead; in a high kick they point up instead. The lower
        // bound of 1 avoids dividing by zero when knee and foot meet.
        const Point toes = Point{-shin.y, shin.x} * (4.5F / std::fmax(std::hypot(shin.x, shin.y), 1.0F));
        Part({{leg.end, 3}, {leg.end + toes, 2.3F}}, Mix(_look.boots, kInk, shade));
    }

    Canvas& _canvas;
    // Held by reference, so the Look must outlive the painter. Both callers use the painter within
    // a single statement.
    const Look& _look;
    Point _origin;
    int _facing;
    bool _flash;
};

const Look& LookOf(Kind kind)
{
    return kLooks[static_cast<int>(kind)];
}

} // namespace

void DrawFighter(Canvas& canvas, const Fighter& fighter, int camera)
{
    // A beaten fighter blinks after frame 16, three frames hidden and three shown. A shield above
    // 20 hides the figure for three counts in nine, and its last 20 counts show it steadily.
    const bool vanishing = fighter.action == Action::Down && fighter.health <= 0 && fighter.timer > 16;
    if ((vanishing && fighter.timer / 3 % 2 == 0) || (fighter.shield > 20 && fighter.shield / 3 % 3 == 0))
        return;

    // `depth` is where the feet meet the ground and `height` lifts the figure above it. The shadow
    // leaves height out and stays on the ground.
    const int x = fighter.x / kUnit - camera, y = (fighter.depth - fighter.height) / kUnit;
    int facing = fighter.facing;
    if (fighter.action == Action::Spin) {
        // Mirroring every four frames makes one fixed pose look like a turning body. The two
        // ellipses are drawn first, so the body covers their middle.
        facing *= fighter.timer / 4 % 2 ? -1 : 1;
        canvas.Ellipse(x, y - 36, 46, 9, LookOf(fighter.kind).top, 70);
        canvas.Ellipse(x, y - 36, 38, 5, kWhite, 70);
    }
    const bool flash = (fighter.action == Action::Hurt || fighter.action == Action::Fall) && fighter.timer < 2;
    FigurePainter(canvas, LookOf(fighter.kind), {1.0F * x, 1.0F * y}, facing, flash).Body(PoseOf(fighter));
}

void DrawShadow(Canvas& canvas, const Fighter& fighter, int camera)
{
    // The shadow narrows by one pixel for each 12 of height: at 60 pixels up its half-width is 12
    // instead of 17.
    const int width = fighter.action == Action::Down ? 30 : 17 - fighter.height / kUnit / 12;
    canvas.Ellipse(fighter.x / kUnit - camera, fighter.depth / kUnit, width, 4, kInk, 120);
}

void DrawPortrait(Canvas& canvas, Kind kind, Point centre)
{
    // A copy, so that the size can be replaced and heads of all kinds fill the portrait box alike.
    Look look = LookOf(kind);
    look.size = 1.1F;
    FigurePainter(canvas, look, centre, 1).Head({});
}

} // namespace zarnok::console
