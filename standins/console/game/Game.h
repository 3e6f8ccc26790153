#pragma once

#include "standins/console/game/Machine.h"
#include "standins/console/rom/Rom.h"

#include <bitset>
#include <string_view>

namespace zarnok::console {

constexpr int kStageBonus = 2000;

enum class Sound { Select, Start, Swing, Hit, Knockout, Jump, Special, Thud, Fanfare, Defeat };
constexpr int kSoundCount = 10;

/// The sounds that one frame set off.
struct Sounds {
    std::bitset<kSoundCount> bits;

    void Play(Sound sound) { bits.set(static_cast<int>(sound)); }
};

struct Traits {
    std::string_view name;
    int health, speed, power;
    int points; ///< for beating it
};

const Traits& TraitsOf(Kind kind);

/// The machine at the title screen.
Machine Boot();

/// Runs one frame.
Sounds Step(Machine& machine, const Rom& rom);

bool AnyEnemy(const Machine& machine);

} // namespace zarnok::console
