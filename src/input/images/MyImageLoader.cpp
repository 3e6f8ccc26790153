/*
 * Shares pictures by path through a counted cache and puts them on an image or a sprite renderer.
 * GetTextureFromCache loads on the first request and adds one to the count each time;
 * RemoveTexture takes one off and drops the entry at zero. A loader holds at most one count of its
 * own, taken in Refresh and given back by Release. The counts behind the splash lists are not
 * noted in `_loadedPath`, so Release does not return them.
 */
#include "input/images/MyImageLoader.h"

#include "input/images/MyImageController.h"
#include "platform/Log.h"
#include "platform/codec/Strings.h"
#include "platform/storage/Resources.h"
#include "platform/ui/Image.h"

#include <map>

namespace zarnok {
namespace {

// `refCount` is the number of requests not yet returned, whatever copies of the sprite exist.
struct ExternalTexture {
    Sprite texture;
    int refCount = 0;
};

std::map<std::string, ExternalTexture> cache;

} // namespace

Sprite MyImageLoader::GetTextureFromCache(const std::string& path)
{
    if (!cache.contains(path)) {
        const Sprite sprite = Sprite::LoadUnshared(path);
        // A failed load leaves no entry and no count, so the next request tries the resource
        // again.
        if (!sprite)
            return {};
        cache[path].texture = sprite;
    }
    ExternalTexture& entry = cache[path];
    ++entry.refCount;
    return entry.texture;
}

void MyImageLoader::RemoveTexture(const std::string& path)
{
    // An unknown path is ignored. After two requests, the first removal leaves a count of 1 and
    // the second erases the entry.
    if (const auto found = cache.find(path); found != cache.end() && --found->second.refCount == 0)
        cache.erase(found);
}

std::vector<Sprite> MyImageLoader::LoadListTextureFromTextFile(std::string_view textfilePath, std::string_view dataPath)
{
    const auto names = resources::LoadText(textfilePath);
    if (!names) {
        Warn("{}", names.error().message);
        return {};
    }
    // A missing picture keeps its place in the list, because the place says what a picture is for.
    std::vector<Sprite> sprites;
    for (const std::string& line : strings::Split(*names, '\n'))
        if (const auto name = strings::Trim(line); !name.empty())
            sprites.push_back(GetTextureFromCache(fmt::format("{}/{}", dataPath, name)));
    return sprites;
}

void MyImageLoader::Start()
{
    // A splash loader is served by the Awake of MyImageController instead.
    if (!m_IsSplash && !m_NeedCall)
        Refresh();
}

void MyImageLoader::Refresh()
{
    // The new picture is taken before the old one is released. If the path is unchanged, its count
    // goes from 1 to 2 and back, where the other order would drop the picture and load it again.
    const Sprite sprite = GetTextureFromCache(m_Path);
    if (!sprite)
        return;
    Release();
    // Set after Release, which empties it.
    _loadedPath = m_Path;

    if (m_Type == LoaderType::SPRITE) {
        if (auto* renderer = object().Get<ui::SpriteRenderer>())
            renderer->sprite = sprite;
    } else if (auto* image = object().Get<ui::Image>()) {
        image->sprite = sprite;
        if (m_NativeSize)
            image->SetNativeSize();
    }
}

void MyImageLoader::Release()
{
    // Emptying the path first makes a second call do nothing.
    if (const auto path = std::exchange(_loadedPath, std::nullopt))
        RemoveTexture(*path);
}

void MyImageLoader::LoadSplash() const
{
    MyImageController* skins = MyImageController::Instance();
    if (!m_IsSplash || !skins)
        return;
    skins->m_ListSpriteArcade =
        LoadListTextureFromTextFile("Textures/Controllers/PathStringArcade", "Textures/Controllers/Arcade");
    skins->m_ListSpriteModern =
        LoadListTextureFromTextFile("Textures/Controllers/PathStringModern", "Textures/Controllers/Modern");
    skins->m_ListSpriteJoy =
        LoadListTextureFromTextFile("Textures/Controllers/PathStringJoy", "Textures/Controllers/Joy");
}

} // namespace zarnok
