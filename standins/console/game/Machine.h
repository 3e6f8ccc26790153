#pragma once

#include "standins/console/game/Memory.h"

#include <array>
#include <cstdint>
#include <span>
#include <type_traits>

namespace zarnok::console {

constexpr int kScreenWidth = 320;
constexpr int kUnit = 8;           ///< places and speeds are in eighths of a pixel
constexpr int kKerb = 166 * kUnit; ///< the walkable street, as rows of the picture
constexpr int kFront = 218 * kUnit;
constexpr int kPlayers = 2;
constexpr int kMaxEnemies = 6;

/// Bit n stands for byte n of a key buffer.
enum Key : std::uint16_t {
    KeyA = 1 << 0,
    KeyB = 1 << 1,
    KeyC = 1 << 2,
    KeyX = 1 << 3,
    KeyY = 1 << 4,
    KeyZ = 1 << 5,
    KeyStart = 1 << 6,
    KeyMode = 1 << 7,
    KeyUp = 1 << 8,
    KeyDown = 1 << 9,
    KeyLeft = 1 << 10,
    KeyRight = 1 << 11,
};

struct Pad {
    std::uint16_t held = 0;
    std::uint16_t pressed = 0; ///< kept until a frame has seen it, so that the shortest tap counts

    void Hold(std::uint16_t keys)
    {
        pressed |= keys & ~held;
        held = keys;
    }
};

enum class Phase : std::uint16_t { Title = 0x0008, Action = 0x8014, StageClear = 0x0018, GameOver = 0x001C };

enum class Kind : std::uint16_t { Dorsk, Rhune, Vesna, Quirn, Punk, Runner, Bruiser, Boss };
constexpr int kKindCount = 8;
constexpr int kCharacters = 4;

enum class Action : std::uint16_t {
    Absent,
    Stand,
    Walk,
    Jab,
    Cross,
    Kick,
    Jump,
    JumpKick,
    Spin,
    WindUp,
    Hurt,
    Fall,
    Down
};
constexpr int kActionCount = 13;

struct Fighter {
    Kind kind = Kind::Dorsk;
    Action action = Action::Absent;
    std::int16_t timer = 0; ///< frames since the action began
    std::int16_t x = 0, depth = 0, height = 0;
    std::int16_t speedX = 0, speedUp = 0;
    std::int16_t facing = 1; ///< 1 right, -1 left
    std::int16_t health = 0;
    std::int16_t combo = 0;  ///< blows landed in a row
    std::int16_t shield = 0; ///< frames for which nothing can hit it
    std::int16_t rest = 0;   ///< frames until an enemy may attack again

    bool Present() const { return action != Action::Absent; }

    void Begin(Action next)
    {
        action = next;
        timer = 0;
    }
};

struct Spark {
    std::int16_t x = 0, y = 0, life = 0;
};

/// Everything that decides the next frame. It holds integers only and no padding, so that two devices that ran the
/// same keys hold the same bytes; and they are narrow, so that no state from outside can overflow a sum.
struct Machine {
    Memory memory;
    std::array<Pad, kPlayers> pads;
    std::array<Fighter, kPlayers + kMaxEnemies> fighters; ///< the players first
    std::array<Spark, 4> sparks;
    std::uint16_t secondPad = 0; ///< 1 once a second pad is plugged in
    std::uint16_t random = 1;
    std::uint16_t stage = 0;
    std::uint16_t wavesBegun = 0;
    std::uint16_t sceneTimer = 0; ///< frames since the phase or the stage began
    std::int16_t camera = 0;      ///< in pixels
    std::int16_t freeze = 0;      ///< frames for which a blow holds the action still
    std::int16_t shake = 0;

    std::span<Fighter> Players() { return std::span(fighters).first(kPlayers); }
    std::span<Fighter> Enemies() { return std::span(fighters).subspan(kPlayers); }
    std::span<const Fighter> Enemies() const { return std::span(fighters).subspan(kPlayers); }

    Phase CurrentPhase() const { return static_cast<Phase>(memory.Read(address::kPhase)); }
    std::uint32_t Frame() const { return memory.Read(address::kFrame, 4); }
    int Lives(int player) const { return static_cast<int>(memory.Read(address::Of(player, address::kLives))); }

    int Points(int player) const
    {
        return static_cast<int>(FromPackedDecimal(memory.Read(address::Of(player, address::kScore), 4)) / 100);
    }

    Kind Character(int player) const
    {
        return static_cast<Kind>(memory.Read(address::Of(player, address::kCharacter)) / 2 % kCharacters);
    }

    void SetPad(int player, Pad pad)
    {
        pads[player] = pad;
        memory.Write(address::Of(player, address::kKeys), pad.held);
    }

    void Hold(int player, std::uint16_t keys)
    {
        Pad pad = pads[player];
        pad.Hold(keys);
        SetPad(player, pad);
    }
};
static_assert(std::has_unique_object_representations_v<Machine>);

} // namespace zarnok::console
