/*
 * Loads pictures and hands out textures for them at the size and colouring asked for. Copies of a
 * `Sprite` share one `Source`, which holds the file's bytes and the textures made from them, while
 * the border belongs to each handle. `TextureFor` looks among the textures already made and
 * otherwise makes one from the bytes.
 */
#include "platform/graphics/Sprite.h"

#include "platform/Log.h"
#include "platform/codec/Strings.h"
#include "platform/storage/Resources.h"

#include <map>

namespace zarnok {
namespace {

// Resizing the window asks for many sizes in turn; only the latest are worth their memory.
constexpr std::size_t kSizesKept = 8;

void MakeGrey(Pixels& pixels)
{
    // The weights add up to 100, so white stays 255 and pure red becomes 255 * 30 / 100 = 76.
    // Alpha is left alone.
    for (auto pixel = pixels.rgba.begin(); pixel != pixels.rgba.end(); pixel += 4)
        std::fill_n(pixel, 3, (pixel[0] * 30 + pixel[1] * 59 + pixel[2] * 11) / 100);
}

/// The size in the root element's viewBox, which spares drawing the picture just to learn it.
std::optional<Vec2> SvgSize(std::string_view svg)
{
    constexpr std::string_view kAttribute = "viewBox=\"";
    const auto start = svg.find(kAttribute);
    if (start == std::string_view::npos)
        return std::nullopt;
    svg.remove_prefix(start + kAttribute.size());
    // "0 0 24 12" gives 24 by 12. Anything but four parts split by spaces, or a size that is not
    // positive, gives nothing, and `Read` then treats the file as a PNG or JPEG.
    const auto box = strings::Split(svg.substr(0, svg.find('"')), ' ');
    const auto width = box.size() == 4 ? strings::ParseDouble(box[2]) : std::nullopt;
    const auto height = width ? strings::ParseDouble(box[3]) : std::nullopt;
    if (!height || *width <= 0 || *height <= 0)
        return std::nullopt;
    return Vec2{static_cast<float>(*width), static_cast<float>(*height)};
}

} // namespace

struct Sprite::Source {
    struct Raster {
        // Zero for everything but an SVG, whose other sizes follow from the width.
        int width;
        bool greyscale;
        // Null when the picture could not be made, so that a failure is remembered too.
        std::shared_ptr<Texture> texture;
    };

    std::string path;
    // Kept after loading to make further sizes and the grey version. Empty for a sprite made from
    // a texture, which then has exactly one raster.
    std::string file;
    bool isSvg = false;
    Vec2 size;
    std::vector<Raster> rasters;

    static Result<std::shared_ptr<Source>> Read(std::string_view path)
    {
        auto file = resources::LoadText(path);
        if (!file)
            return file.error();
        auto source = std::make_shared<Source>(Source{std::string(path), std::move(*file)});
        if (const auto size = source->file.starts_with('<') ? SvgSize(source->file) : std::nullopt) {
            source->isSvg = true;
            source->size = *size;
            return source;
        }
        const auto pixels = Pixels::Decode(source->file);
        if (!pixels)
            return Error{fmt::format("{} is not a picture: {}", path, pixels.error().message)};
        source->rasters.push_back({0, false, std::make_shared<Texture>(*pixels)});
        source->size = source->rasters[0].texture->Size();
        return source;
    }
};

Sprite::Sprite(std::shared_ptr<Texture> texture)
{
    // A null texture leaves the sprite empty. The size is read before the texture is moved away,
    // as braces evaluate from left to right.
    if (texture)
        _source =
            std::make_shared<Source>(Source{.size = texture->Size(), .rasters = {{0, false, std::move(texture)}}});
}

Sprite Sprite::Load(std::string_view path)
{
    static std::map<std::string, Sprite, std::less<>> loaded;

    const auto known = loaded.find(path);
    // A failed load is stored as an empty sprite, so its warning appears once and the file is not
    // tried again.
    return (known != loaded.end() ? known : loaded.emplace(path, LoadUnshared(path)).first)->second;
}

Sprite Sprite::LoadUnshared(std::string_view path)
{
    Sprite sprite;
    if (const auto source = Source::Read(path))
        sprite._source = *source;
    else
        Warn("{}", source.error().message);
    return sprite;
}

Sprite Sprite::Sliced(float border) const
{
    Sprite sliced = *this;
    sliced._border = border;
    return sliced;
}

std::string_view Sprite::Path() const
{
    return _source ? std::string_view(_source->path) : std::string_view();
}

Vec2 Sprite::NativeSize() const
{
    return _source ? _source->size : Vec2{};
}

const Texture* Sprite::TextureFor(Vec2 pixels, bool greyscale) const
{
    if (!_source)
        return nullptr;
    Source& source = *_source;
    if (source.file.empty())
        return source.rasters[0].texture.get();

    const Vec2 ratio = pixels / source.size;
    // The larger ratio makes the raster cover the whole area: a 24 by 12 picture shown at 48 by 48
    // has ratios 2 and 4, and is drawn 96 wide. The height of 0 passed below lets it follow from
    // the proportions.
    const float scale = std::max(ratio.x, ratio.y);
    const int width = source.isSvg ? std::clamp(static_cast<int>(std::lround(source.size.x * scale)), 1, 4096) : 0;
    for (const auto& raster : source.rasters)
        if (raster.width == width && raster.greyscale == greyscale)
            return raster.texture.get();

    auto picture = source.isSvg ? Pixels::RasteriseSvg(source.file, width, 0) : Pixels::Decode(source.file);
    if (picture && greyscale)
        MakeGrey(*picture);
    // Drops the one made first, however recently it was used. A pointer returned earlier may die
    // here, so ask again for each draw instead of keeping it.
    if (source.rasters.size() == kSizesKept)
        source.rasters.erase(source.rasters.begin());
    source.rasters.push_back({width, greyscale, picture ? std::make_shared<Texture>(*picture) : nullptr});
    return source.rasters.back().texture.get();
}

} // namespace zarnok
