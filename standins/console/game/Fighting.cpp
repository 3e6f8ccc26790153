/*
 * Plays out one frame of combat on the fighters kept in `Machine`. `Fight` hands the machine and
 * the frame's sounds to a short-lived `Round`, which takes the fighters in slot order, players
 * first. Each one present picks an action from its pad or by its own decision, then ages and
 * moves, then strikes, so later slots already see what earlier ones did. A new action zeroes the
 * fighter's timer, the clock for hit windows, recovery and getting up.
 */
#include "standins/console/game/Fighting.h"

#include <algorithm>
#include <cstdlib>

namespace zarnok::console {
namespace {

constexpr int kGravity = 3;
constexpr int kJumpSpeed = 46;
constexpr int kSpecialCost = 6;
constexpr int kLaneWidth = 11 * kUnit;
constexpr int kEdge = 14 * kUnit;
constexpr int kMostPoints = 999'999;

struct Move {
    Action action;
    int frames;
    int firstHit, lastHit; ///< the frames in which it can land
    int behind, ahead;     ///< its reach, in pixels
    int damage;
    bool knocksDown;
};

// A blow keeps no record of whom it has struck. Jab and Cross leave the victim open to more hits,
// so their window is a single frame; longer windows belong to moves that knock down, and a falling
// victim can't be hit again.
constexpr std::array kMoves = {
    Move{Action::Jab, 11, 3, 3, 0, 42, 6, false},    Move{Action::Cross, 13, 4, 4, 0, 44, 8, false},
    Move{Action::Kick, 22, 6, 9, 0, 50, 12, true},   Move{Action::JumpKick, 99, 2, 99, 0, 42, 12, true},
    Move{Action::Spin, 32, 4, 26, 48, 48, 16, true},
};

const Move* MoveOf(Action action)
{
    const auto move = std::ranges::find(kMoves, action, &Move::action);
    return move == kMoves.end() ? nullptr : &*move;
}

int Sign(int value)
{
    return (value > 0) - (value < 0);
}

bool IsFree(const Fighter& fighter)
{
    return fighter.action == Action::Stand || fighter.action == Action::Walk;
}

bool IsAirborne(const Fighter& fighter)
{
    return fighter.action == Action::Jump || fighter.action == Action::JumpKick || fighter.action == Action::Fall;
}

bool CanBeHit(const Fighter& fighter)
{
    return fighter.Present() && fighter.shield <= 0 && fighter.action != Action::Fall &&
           fighter.action != Action::Down && fighter.action != Action::Spin;
}

// `Begin` is called only on a change, because it restarts the timer by which `Steer` lets a
// combination lapse. x has no limit here, so enemies can walk in from outside the picture.
void Walk(Fighter& fighter, int towardsX, int towardsDepth)
{
    const auto action = towardsX != 0 || towardsDepth != 0 ? Action::Walk : Action::Stand;
    if (fighter.action != action)
        fighter.Begin(action);
    const int speed = TraitsOf(fighter.kind).speed;
    fighter.x += towardsX * speed;
    fighter.depth = std::clamp(fighter.depth + towardsDepth * speed * 2 / 3, kKerb, kFront);
}

/// One frame of the fight.
class Round {
public:
    Round(Machine& machine, Sounds& sounds) : _machine(machine), _sounds(sounds) {}

    void Run()
    {
        for (int index = 0; index < std::ssize(_machine.fighters); ++index) {
            Fighter& fighter = _machine.fighters[index];
            if (!fighter.Present())
                continue;
            if (index < kPlayers)
                Steer(index);
            else
                Decide(fighter, index);
            Advance(fighter);
            Strike(index);
        }
        for (auto& player : _machine.Players())
            player.x = std::clamp<int>(player.x, _machine.camera * kUnit + kEdge,
                                       (_machine.camera + kScreenWidth) * kUnit - kEdge);
    }

private:
    // Gives 0 to `below` - 1 from state kept in the machine, so equal states draw equal numbers.
    // The shift drops the low bits, which repeat soonest in such a generator, and leaves at most
    // 1023.
    int Random(int below)
    {
        _machine.random = _machine.random * 25173 + 13849;
        return (_machine.random >> 6) % below;
    }

    /// It rises with every stage, so that even an easy game comes to an end.
    int Difficulty() const
    {
        // The lower bound also keeps `Decide` from dividing by zero, whatever the memory holds.
        return std::clamp(static_cast<int>(_machine.memory.Read(address::kDifficulty)) + _machine.stage, 1, 10);
    }

    void BeginMove(int player, Action action, Sound sound)
    {
        _machine.fighters[player].Begin(action);
        _machine.memory.Write(address::Of(player, address::kLastMove), static_cast<int>(action));
        _sounds.Play(sound);
    }

    void Steer(int player)
    {
        Fighter& fighter = _machine.fighters[player];
        Pad& pad = _machine.pads[player];
        // A direction tapped and released between two frames is no longer held but still pressed,
        // so both count.
        const int keys = pad.held | pad.pressed;
        const int pressed = pad.pressed;
        const int towardsX = ((keys & KeyRight) != 0) - ((keys & KeyLeft) != 0);
        const int towardsDepth = ((keys & KeyDown) != 0) - ((keys & KeyUp) != 0);

        // A button pressed during a punch waits for its end, which is what makes a combination flow.
        const bool punching = fighter.action == Action::Jab || fighter.action == Action::Cross;
        pad.pressed &= punching ? kSpecialKeys | kAttackKeys | kJumpKeys : 0;

        if (fighter.action == Action::Jump && (pressed & kAttackKeys))
            BeginMove(player, Action::JumpKick, Sound::Swing);
        if (!IsFree(fighter))
            return;

        if (towardsX != 0)
            fighter.facing = towardsX;
        // The cost can't be fatal: with 6 health or less the button falls through to an ordinary
        // blow, or to a jump if that is pressed too.
        if ((pressed & kSpecialKeys) && fighter.health > kSpecialCost) {
            fighter.health -= kSpecialCost;
            BeginMove(player, Action::Spin, Sound::Special);
        } else if (pressed & kJumpKeys) {
            fighter.speedX = towardsX * (TraitsOf(fighter.kind).speed + 4);
            fighter.speedUp = kJumpSpeed;
            BeginMove(player, pressed & kAttackKeys ? Action::JumpKick : Action::Jump, Sound::Jump);
        } else if (pressed & (kAttackKeys | kSpecialKeys)) {
            // Landed blows lead from Jab to Cross to Kick. `Strike` sets the count back to 0 after
            // a miss or a knockdown.
            const auto blow = fighter.combo >= 2 ? Action::Kick : fighter.combo == 1 ? Action::Cross : Action::Jab;
            BeginMove(player, blow, Sound::Swing);
        } else {
            Walk(fighter, towardsX, towardsDepth);
            if (fighter.timer > 20)
                fighter.combo = 0;
        }
    }

    const Fighter* NearestPlayer(const Fighter& enemy)
    {
        const Fighter* nearest = nullptr;
        for (const auto& player : _machine.Players())
            if (player.Present() && (!nearest || std::abs(player.x - enemy.x) < std::abs(nearest->x - enemy.x)))
                nearest = &player;
        return nearest;
    }

    void Decide(Fighter& enemy, int index)
    {
        if (!IsFree(enemy))
            return;
        const Fighter* target = NearestPlayer(enemy);
        if (!target)
            return Walk(enemy, 0, 0);
        enemy.facing = target->x < enemy.x ? -1 : 1;
        enemy.rest -= enemy.rest > 0;

        // A resting enemy circles at a distance of its own, so that a gang does not move as one.
        const bool resting = enemy.rest > 0 || !CanBeHit(*target);
        // Resting in slot 4 means 80 pixels away in the target's own lane; in slot 5 it means 89
        // pixels away and 16 nearer the front. To attack, every slot closes to 32.
        const int distance = (resting ? 44 + 9 * index : 32) * kUnit;
        const int lane = std::clamp(target->depth + (resting ? (index % 3 - 1) * 16 * kUnit : 0), kKerb, kFront);
        const int left = _machine.camera * kUnit + kEdge;
        const int right = (_machine.camera + kScreenWidth) * kUnit - kEdge;
        const int offX = std::clamp(target->x - enemy.facing * distance, left, right) - enemy.x;
        const int offDepth = lane - enemy.depth;
        const int towardsX = std::abs(offX) > 5 * kUnit ? Sign(offX) : 0;
        const int towardsDepth = std::abs(offDepth) > 3 * kUnit ? Sign(offDepth) : 0;

        if (!resting && towardsX == 0 && towardsDepth == 0) {
            enemy.Begin(Action::WindUp);
            // At difficulty 4 this gives 60 to 134 frames, counted down only while the enemy
            // stands or walks.
            enemy.rest = (240 + Random(300)) / Difficulty();
        } else {
            Walk(enemy, towardsX, towardsDepth);
        }
    }

    // Height changes before gravity cuts the speed, so a jump at 46 peaks at 376 units, or 47
    // pixels, and lands in its 32nd frame.
    void Fly(Fighter& fighter)
    {
        fighter.x += fighter.speedX;
        fighter.height += fighter.speedUp;
        fighter.speedUp -= kGravity;
        if (fighter.height > 0)
            return;
        fighter.height = 0;
        if (fighter.action != Action::Fall)
            return fighter.Begin(Action::Stand);
        fighter.Begin(Action::Down);
        _machine.shake = 6;
        _sounds.Play(Sound::Thud);
    }

    void Advance(Fighter& fighter)
    {
        // Wrapping at 16384 keeps the 16-bit timer from overflowing on a fighter who stands for
        // long.
        fighter.timer = (fighter.timer + 1) % 0x4000;
        fighter.shield -= fighter.shield > 0;
        if (IsAirborne(fighter))
            return Fly(fighter);

        const Move* move = MoveOf(fighter.action);
        if ((move && fighter.timer >= move->frames) || (fighter.action == Action::Hurt && fighter.timer >= 22)) {
            fighter.Begin(Action::Stand);
        } else if (fighter.action == Action::WindUp && fighter.timer >= 30 - 2 * Difficulty()) {
            const bool spins = fighter.kind == Kind::Boss && Random(3) == 0;
            fighter.Begin(spins ? Action::Spin : fighter.kind == Kind::Punk ? Action::Cross : Action::Kick);
            _sounds.Play(spins ? Sound::Special : Sound::Swing);
        } else if (fighter.action == Action::Down && fighter.timer >= 44) {
            // A beaten fighter gives up its slot here; while it falls and lies it still counts as
            // present.
            fighter.Begin(fighter.health > 0 ? Action::Stand : Action::Absent);
            fighter.shield = 20;
        }
    }

    static bool Reaches(const Fighter& attacker, const Move& move, const Fighter& victim)
    {
        // Positive is in front of the attacker, whichever way it faces. With 4 pixels of slack
        // behind, a Jab covers -4 to 42, so overlapping bodies still meet.
        const int ahead = (victim.x - attacker.x) * attacker.facing / kUnit;
        return ahead >= -move.behind - 4 && ahead <= move.ahead &&
               std::abs(victim.depth - attacker.depth) <= kLaneWidth && victim.height - attacker.height < 24 * kUnit &&
               attacker.height - victim.height < 48 * kUnit;
    }

    void Strike(int index)
    {
        Fighter& attacker = _machine.fighters[index];
        const Move* move = MoveOf(attacker.action);
        if (!move || attacker.timer < move->firstHit || attacker.timer > move->lastHit)
            return;

        const bool isPlayer = index < kPlayers;
        // Power 10 at factor 4 leaves the table's damage unchanged. A Punk's Cross at difficulty
        // 10 does 8 * 10 * 10 / 40 = 20.
        const int damage = move->damage * TraitsOf(attacker.kind).power * (isPlayer ? 4 : Difficulty()) / 40;
        bool landed = false;
        for (auto& victim : isPlayer ? _machine.Enemies() : _machine.Players()) {
            if (!CanBeHit(victim) || !Reaches(attacker, *move, victim))
                continue;
            landed = true;
            Hit(victim, victim.x < attacker.x ? -1 : 1, damage, move->knocksDown);
            // This must follow `Hit`, which may have brought the health to 0. A Jab that beats a
            // Punk earns 30 + 200, and the bonus comes once, since a beaten victim can't be hit
            // again.
            if (isPlayer)
                AddPoints(_machine, index, move->damage * 5 + (victim.health == 0 ? TraitsOf(victim.kind).points : 0));
        }
        attacker.combo = landed && !move->knocksDown ? attacker.combo + 1 : 0;
    }

    void Hit(Fighter& victim, int direction, int damage, bool knocksDown)
    {
        victim.health = std::max(victim.health - damage, 0);
        victim.facing = -direction;
        victim.combo = 0;
        // A victim in the air has to fall even from a light blow, because `Fly` does not move one
        // in `Hurt` and it would hang there. From the ground a fall takes 21 frames and carries it
        // 47 pixels.
        knocksDown = knocksDown || victim.health == 0 || victim.height > 0;
        victim.Begin(knocksDown ? Action::Fall : Action::Hurt);
        victim.speedX = direction * 18;
        victim.speedUp = 30;

        // The freeze is set, not added, so several victims in one frame don't prolong it. The new
        // spark replaces the one with the least life left.
        _machine.freeze = knocksDown ? 5 : 3;
        *std::ranges::min_element(_machine.sparks, {}, &Spark::life) = {
            static_cast<std::int16_t>(victim.x / kUnit - direction * 7),
            static_cast<std::int16_t>((victim.depth - victim.height) / kUnit - 46), 10};
        _sounds.Play(victim.health == 0 ? Sound::Knockout : Sound::Hit);
    }

    Machine& _machine;
    Sounds& _sounds;
};

} // namespace

void Fight(Machine& machine, Sounds& sounds)
{
    Round(machine, sounds).Run();
}

void AddPoints(Machine& machine, int player, int points)
{
    // The cap times 100 is 99,999,900, whose eight digits just fill the 32-bit word; 230 points
    // are stored as 0x00023000.
    const int total = std::min(machine.Points(player) + points, kMostPoints);
    machine.memory.Write(address::Of(player, address::kScore), ToPackedDecimal(total * 100), 4);
}

} // namespace zarnok::console
