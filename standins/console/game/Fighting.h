#pragma once

#include "standins/console/game/Game.h"

namespace zarnok::console {

constexpr int kSpecialKeys = KeyA | KeyX;
constexpr int kAttackKeys = KeyB | KeyY;
constexpr int kJumpKeys = KeyC | KeyZ;

/// Moves every fighter on by one frame: the pads steer the players, the enemies decide, blows land.
void Fight(Machine& machine, Sounds& sounds);

void AddPoints(Machine& machine, int player, int points);

} // namespace zarnok::console
