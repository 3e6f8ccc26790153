/*
 * Measures and renders text with SDL_ttf, opening faces on demand and caching them under the whole
 * Font value, style flags included. The paths come from SetFiles, which therefore has to run
 * before the first measurement. The other methods fetch their face through Open and answer 0 or
 * null when there is none.
 */
#include "platform/graphics/Font.h"

#include "platform/graphics/Sdl.h"
#include "platform/storage/Files.h"

#include <SDL_ttf.h>
#include <fmt/format.h>

#include <map>

namespace zarnok {
namespace {

// Read only when a face is opened; one already cached keeps the file it came from.
std::filesystem::path regularFile;
std::filesystem::path boldFile;

/// Null when the font cannot be opened; text then has no size and does not show.
TTF_Font* Open(const Font& font)
{
    // Each open size holds a file and its glyphs, and resizing the window walks through hundreds.
    constexpr std::size_t kSizesKept = 64;
    // Runs once. If it fails, no face is opened later either.
    static const bool started = TTF_Init() == 0;
    static std::map<Font, std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>> open;

    if (const auto known = open.find(font); known != open.end())
        return known->second.get();
    // A full cache is emptied whole, which closes its faces. A pointer from Open is therefore good
    // only until the next call to Open, and callers must not store it.
    if (open.size() == kSizesKept)
        open.clear();
    const auto& file = font.bold ? boldFile : regularFile;
    // The size is clamped for opening only, not in the key: 600 and 700 make two entries, both
    // opened at 512.
    TTF_Font* face = started ? TTF_OpenFont(file.c_str(), std::clamp(font.pixelSize, 1, 512)) : nullptr;
    if (face) {
        TTF_SetFontHinting(face, TTF_HINTING_LIGHT);
        TTF_SetFontStyle(face, (font.italic ? TTF_STYLE_ITALIC : 0) | (font.underline ? TTF_STYLE_UNDERLINE : 0));
    }
    // A null face is stored too, so a font that failed is not tried again on each call until the
    // cache is emptied.
    return open.try_emplace(font, face, TTF_CloseFont).first->second.get();
}

} // namespace

Status Font::SetFiles(std::filesystem::path regular, std::filesystem::path bold)
{
    // Both files are checked before either path is replaced, so an error leaves the earlier pair
    // in force.
    for (const auto& file : {regular, bold})
        if (!files::IsFile(file))
            return Error{fmt::format("the font {} is missing", file.string())};
    regularFile = std::move(regular);
    boldFile = std::move(bold);
    return Ok;
}

int Font::Width(const std::string& text) const
{
    int width = 0;
    if (TTF_Font* face = Open(*this))
        TTF_SizeUTF8(face, text.c_str(), &width, nullptr);
    return width;
}

int Font::SpaceAdvance() const
{
    int advance = 0;
    if (TTF_Font* face = Open(*this))
        TTF_GlyphMetrics32(face, ' ', nullptr, nullptr, nullptr, nullptr, &advance);
    return advance;
}

int Font::Ascent() const
{
    TTF_Font* face = Open(*this);
    return face ? TTF_FontAscent(face) : 0;
}

int Font::LineHeight() const
{
    TTF_Font* face = Open(*this);
    return face ? TTF_FontHeight(face) : 0;
}

std::unique_ptr<Texture> Font::Render(const std::string& text) const
{
    TTF_Font* face = Open(*this);
    if (!face || text.empty())
        return nullptr;
    // Held from rendering until the pixels are taken, and released before the texture is made.
    auto lock = sdl::LockSurfaces();
    const auto pixels = sdl::TakePixels(TTF_RenderUTF8_Blended(face, text.c_str(), {255, 255, 255, 255}));
    lock.unlock();
    return pixels ? std::make_unique<Texture>(*pixels) : nullptr;
}

} // namespace zarnok
