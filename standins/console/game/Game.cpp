/*
 * Drives the game from the title through its stages and back, one frame per call of `Step`. `Boot`
 * prepares the machine; after that the phase, kept in the machine's memory, decides what
 * `StepPhase` runs. During a stage the fight comes first, then lost lives and returning players
 * are settled, and only then is the outcome judged: defeat, enemies left, scrolling on to the next
 * wave, or a cleared stage. Lives, scores and characters live in that memory too, where a host can
 * reach them.
 */
#include "standins/console/game/Game.h"

#include "standins/console/game/Fighting.h"

#include <algorithm>

namespace zarnok::console {
namespace {

constexpr int kStartKeys = kSpecialKeys | kAttackKeys | kJumpKeys | KeyStart;
constexpr int kFirstLives = 3;
constexpr int kNormalDifficulty = 4;
constexpr int kInterludeFrames = 200;

// Indexed by the value of `Kind`, so the rows must keep the order of that enum, with the four
// playable characters first.
constexpr std::array<Traits, kKindCount> kTraits = {{
    {"DORSK", 100, 13, 11, 0},
    {"RHUNE", 100, 10, 15, 0},
    {"VESNA", 100, 15, 10, 0},
    {"QUIRN", 100, 18, 8, 0},
    {"SNAG", 36, 7, 10, 200},
    {"FLICK", 28, 12, 8, 300},
    {"SLAB", 80, 5, 15, 800},
    {"ZARNOK", 200, 9, 17, 5000},
}};

void EnterPhase(Machine& machine, Phase phase)
{
    machine.memory.Write(address::kPhase, static_cast<int>(phase));
    machine.sceneTimer = 0;
}

// x comes in pixels and is scaled here, but depth is already in units.
Fighter NewFighter(Kind kind, int x, int depth)
{
    Fighter fighter{kind, Action::Stand};
    fighter.x = x * kUnit;
    fighter.depth = depth;
    fighter.health = TraitsOf(kind).health;
    return fighter;
}

void PlacePlayer(Machine& machine, int player)
{
    machine.fighters[player] =
        NewFighter(machine.Character(player), machine.camera + 84 - 32 * player, kKerb + (18 + 20 * player) * kUnit);
}

// `Jump` rather than `Stand` makes gravity act. With no starting speed the drop from 160 pixels
// takes 30 frames, which leaves 120 frames of the shield after landing.
void DropIn(Machine& machine, int player)
{
    PlacePlayer(machine, player);
    Fighter& fighter = machine.fighters[player];
    fighter.Begin(Action::Jump);
    fighter.height = 160 * kUnit;
    fighter.shield = 150;
}

void GiveFirstLives(Machine& machine, int player)
{
    machine.memory.Write(address::Of(player, address::kLives), kFirstLives);
}

void BeginStage(Machine& machine, int stage)
{
    machine.stage = stage;
    machine.wavesBegun = 0;
    // The camera must be back at 0 before the players are placed, since their positions are
    // counted from it.
    machine.camera = 0;
    machine.fighters = {};
    for (int player = 0; player < kPlayers; ++player)
        if (machine.Lives(player) > 0)
            PlacePlayer(machine, player);
    EnterPhase(machine, Phase::Action);
}

void StepTitle(Machine& machine, Sounds& sounds)
{
    for (int player = 0; player < kPlayers; ++player) {
        const int pressed = machine.pads[player].pressed;
        const int turn = ((pressed & KeyRight) != 0) - ((pressed & KeyLeft) != 0);
        if (turn == 0)
            continue;
        // Adding `kCharacters` keeps the remainder from going negative: left from 0 gives (0 - 1 +
        // 4) % 4 = 3.
        const int character = (static_cast<int>(machine.Character(player)) + turn + kCharacters) % kCharacters;
        machine.memory.Write(address::Of(player, address::kCharacter), character * 2);
        sounds.Play(Sound::Select);
    }
    if (!((machine.pads[0].pressed | machine.pads[1].pressed) & kStartKeys))
        return;

    for (int player = 0; player < kPlayers; ++player)
        machine.memory.Write(address::Of(player, address::kScore), 0, 4);
    GiveFirstLives(machine, 0);
    if (machine.secondPad)
        GiveFirstLives(machine, 1);
    // Has to come after the lives are given, because only players with lives are placed.
    BeginStage(machine, 0);
    sounds.Play(Sound::Start);
}

/// Takes a life from a beaten player, and lets one without lives back in for as long as the other still fights.
void TendPlayers(Machine& machine, const std::array<bool, kPlayers>& werePresent)
{
    for (int player = 0; player < kPlayers; ++player) {
        if (machine.fighters[player].Present())
            continue;
        // A life goes only in the frame in which the player vanishes; without `werePresent` it
        // would be charged again in every frame of absence.
        if (werePresent[player])
            machine.memory.Write(address::Of(player, address::kLives), std::max(machine.Lives(player) - 1, 0));
        else if (machine.pads[player].pressed & kStartKeys)
            GiveFirstLives(machine, player);
        // The press that brings a player back is used up here, so it does not also start a kick
        // during the drop.
        machine.pads[player].pressed = 0;
        if (machine.Lives(player) > 0)
            DropIn(machine, player);
    }
}

// Fills the enemy slots from the first, so the previous wave must be gone. Enemies start 24, 52,
// 80 and more pixels outside the picture and rest 0, 50, 100 and more frames, which staggers their
// attacks.
void BeginWave(Machine& machine, const Wave& wave)
{
    for (int i = 0; i < std::ssize(wave.enemies); ++i) {
        const Spawn& spawn = wave.enemies[i];
        const int outside = 24 + 28 * i;
        const int x = machine.camera + (spawn.fromRight ? kScreenWidth + outside : -outside);
        machine.Enemies()[i] = NewFighter(spawn.kind, x, kKerb + (kFront - kKerb) * spawn.depth / 255);
        machine.Enemies()[i].rest = 50 * i;
    }
    ++machine.wavesBegun;
}

void Scroll(Machine& machine, const Wave& next)
{
    int lead = 0;
    for (const auto& player : machine.Players())
        if (player.Present())
            lead = std::max(lead, player.x / kUnit);
    // The camera never moves back and gains at most 3 pixels a frame. With the lead at 200 and the
    // camera at 30 it is 10 behind and moves 3.
    machine.camera += std::clamp(lead - kScreenWidth / 2 - machine.camera, 0, 3);
    if (machine.camera >= next.camera)
        BeginWave(machine, next);
}

void StepAction(Machine& machine, const Stage& stage, Sounds& sounds)
{
    const std::array werePresent = {machine.fighters[0].Present(), machine.fighters[1].Present()};
    Fight(machine, sounds);
    TendPlayers(machine, werePresent);

    // `TendPlayers` has already dropped in everyone with lives left, so nobody present means
    // nobody can go on. Tested first, defeat wins over a stage cleared in the same frame.
    if (std::ranges::none_of(machine.Players(), &Fighter::Present)) {
        EnterPhase(machine, Phase::GameOver);
        sounds.Play(Sound::Defeat);
    } else if (AnyEnemy(machine)) {
        return;
    } else if (machine.wavesBegun < stage.waves.size()) {
        Scroll(machine, stage.waves[machine.wavesBegun]);
    } else {
        for (int player = 0; player < kPlayers; ++player)
            if (machine.fighters[player].Present())
                AddPoints(machine, player, kStageBonus);
        EnterPhase(machine, Phase::StageClear);
        sounds.Play(Sound::Fanfare);
    }
}

void StepPhase(Machine& machine, const Rom& rom, Sounds& sounds)
{
    const Phase phase = machine.CurrentPhase();
    if (phase == Phase::Action)
        return StepAction(machine, rom.StageAt(machine.stage), sounds);

    if (phase == Phase::Title) {
        StepTitle(machine, sounds);
    } else if (machine.sceneTimer < kInterludeFrames) {
        Fight(machine, sounds);
    } else if (phase == Phase::StageClear) {
        BeginStage(machine, machine.stage + 1);
    } else {
        machine.stage = 0;
        EnterPhase(machine, Phase::Title);
    }
    // The stage phase returns before this, since there a press may have to wait for the end of a
    // punch.
    for (auto& pad : machine.pads)
        pad.pressed = 0;
}

} // namespace

const Traits& TraitsOf(Kind kind)
{
    return kTraits[static_cast<int>(kind)];
}

bool AnyEnemy(const Machine& machine)
{
    return std::ranges::any_of(machine.Enemies(), &Fighter::Present);
}

Machine Boot()
{
    Machine machine;
    machine.memory.Write(address::kDifficulty, kNormalDifficulty);
    machine.memory.Write(address::Of(1, address::kCharacter), static_cast<int>(Kind::Vesna) * 2);
    EnterPhase(machine, Phase::Title);
    return machine;
}

Sounds Step(Machine& machine, const Rom& rom)
{
    machine.memory.Write(address::kFrame, machine.Frame() + 1, 4);
    // Stops at the top instead of wrapping, so a long wait can't look like a phase just begun.
    machine.sceneTimer += machine.sceneTimer < UINT16_MAX;
    machine.shake -= machine.shake > 0;
    for (auto& spark : machine.sparks)
        spark.life -= spark.life > 0;

    Sounds sounds;
    // A frozen frame leaves the pads alone, so a button pressed during it acts once the freeze
    // ends.
    if (machine.freeze > 0)
        --machine.freeze;
    else
        StepPhase(machine, rom, sounds);

    for (int player = 0; player < kPlayers; ++player) {
        Fighter& fighter = machine.fighters[player];
        fighter.kind = machine.Character(player); // the host may have changed it
        machine.memory.Write(address::Of(player, address::kX), fighter.x / kUnit);
        machine.memory.Write(address::Of(player, address::kDepth), fighter.depth / kUnit);
    }
    return sounds;
}

} // namespace zarnok::console
