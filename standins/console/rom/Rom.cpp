/*
 * Turns a sealed level image into stages and keeps the two together while bytes are patched.
 * `Load` and `Patch` share `ParseStages`, which gives an empty list for malformed data and for
 * zero stages alike. Neither lets an empty list into a finished `Rom`, because `StageAt` divides
 * by its size.
 */
#include "standins/console/rom/Rom.h"

#include "standins/console/Bytes.h"

namespace zarnok::console {
namespace {

constexpr std::string_view kTag = "ZROM";
constexpr std::size_t kHeaderSize = 8;
constexpr int kFarthestWave = 3000; // keeps every place on the street within 16 bits

std::optional<Wave> ParseWave(Reader& reader)
{
    Wave wave{static_cast<int>(reader.Number(2))};
    const auto count = reader.Number(1);
    if (wave.camera > kFarthestWave || count > kMaxEnemies)
        return std::nullopt;
    for (unsigned i = 0; i < count; ++i) {
        // Kinds are stored counting from `Punk`, so 0 means `Punk` and kinds before it cannot be
        // spawned.
        const auto kind = static_cast<int>(Kind::Punk) + static_cast<int>(reader.Number(1));
        if (kind >= kKindCount)
            return std::nullopt;
        wave.enemies.push_back({static_cast<Kind>(kind), reader.Number(1) != 0, static_cast<int>(reader.Number(1))});
    }
    return wave;
}

/// Empty when the body is malformed.
std::vector<Stage> ParseStages(std::string_view body)
{
    Reader reader(body);
    std::vector<Stage> stages(reader.Number(1));
    for (auto& stage : stages) {
        stage = {std::string(reader.Bytes(reader.Number(1))), reader.Number(4), reader.Number(4), reader.Number(4)};
        for (auto waves = reader.Number(1); waves > 0; --waves) {
            auto wave = ParseWave(reader);
            if (!wave)
                return {};
            stage.waves.push_back(std::move(*wave));
        }
    }
    // Checked once at the end, since one short read anywhere makes the whole list unusable.
    return reader.Sound() ? stages : std::vector<Stage>{};
}

} // namespace

std::optional<Rom> Rom::Load(std::string_view image)
{
    Rom rom;
    rom._image = image;
    rom._stages = ParseStages(Unseal(kTag, image).value_or(""));
    return rom._stages.empty() ? std::nullopt : std::optional(std::move(rom));
}

std::uint32_t Rom::Identity() const
{
    return Checksum(_image);
}

std::uint8_t Rom::Read(std::uint32_t address) const
{
    return address < _image.size() ? _image[address] : 0;
}

void Rom::Patch(std::uint32_t address, std::uint8_t value)
{
    if (address >= _image.size())
        return;
    _image[address] = static_cast<char>(value);
    // Bytes stay patched even when they do not parse, and the old stages play on. A change of
    // several bytes can thus pass through malformed images.
    if (auto stages = ParseStages(std::string_view(_image).substr(kHeaderSize)); !stages.empty())
        _stages = std::move(stages);
}

} // namespace zarnok::console
