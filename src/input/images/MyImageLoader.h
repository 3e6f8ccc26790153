#pragma once

#include "platform/graphics/Sprite.h"
#include "platform/scene/Component.h"

namespace zarnok {

/// Shows a picture resource on its object's image or sprite renderer. Unlike `Sprite::Load`, it frees the picture
/// with its last user.
class MyImageLoader final : public Component {
public:
    /// Where the picture goes. Every loader of the app's own scenes shows on a UI image.
    enum class LoaderType { SPRITE = 0, IMAGE = 1 };

    explicit MyImageLoader(std::string path = {}, LoaderType type = LoaderType::IMAGE)
        : m_Type(type), m_Path(std::move(path))
    {
    }

    LoaderType m_Type;
    std::string m_Path;
    /// Gives the UI image the picture's own size.
    bool m_NativeSize = false;
    /// Loads only on `Refresh`, not at the start.
    bool m_NeedCall = false;
    /// Fills the lists of `MyImageController` in place of an image.
    bool m_IsSplash = false;

    /// Shows `m_Path`. If there is no such picture, the image stays as it is.
    void Refresh();
    void LoadSplash() const;

    /// Each picture that this gives must be returned with `RemoveTexture`. Empty when the resource is missing.
    static Sprite GetTextureFromCache(const std::string& path);
    static void RemoveTexture(const std::string& path);
    /// The pictures in the folder `dataPath` that the text resource names, one on each line.
    static std::vector<Sprite> LoadListTextureFromTextFile(std::string_view textfilePath, std::string_view dataPath);

private:
    void Start() override;
    void OnDestroy() override { Release(); }
    void Release();

    /// What this loader holds in the cache: `m_Path` may have changed since.
    std::optional<std::string> _loadedPath;
};

} // namespace zarnok
