#pragma once

#include "standins/console/game/Machine.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zarnok::console {

struct Spawn {
    Kind kind;
    bool fromRight;
    int depth; ///< 0 at the kerb, 255 at the front
};

struct Wave {
    int camera; ///< where the street stops scrolling until these enemies are beaten
    std::vector<Spawn> enemies;
};

struct Stage {
    std::string name;
    std::uint32_t skyAbove, skyBelow, neon;
    std::vector<Wave> waves;
};

/// The level data, as make_rom.py writes it.
class Rom {
public:
    static std::optional<Rom> Load(std::string_view image);

    /// The stages repeat after the last one.
    const Stage& StageAt(unsigned index) const { return _stages[index % _stages.size()]; }

    /// Tells one image from another.
    std::uint32_t Identity() const;
    std::uint8_t Read(std::uint32_t address) const;
    /// The game follows a patch as soon as the image makes sense again; the checksum is not looked at.
    void Patch(std::uint32_t address, std::uint8_t value);

private:
    Rom() = default;

    std::string _image;
    std::vector<Stage> _stages;
};

} // namespace zarnok::console
