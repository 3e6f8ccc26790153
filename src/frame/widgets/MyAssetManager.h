#pragma once

#include "platform/ui/Image.h"

namespace zarnok {

/// Materials and sprites by name.
class MyAssetManager {
public:
    static constexpr std::string_view FOLDER_MATERIALS = "Materials/";
    static constexpr std::string_view FOLDER_SPRITES = "Sprites/";

    /// Null when there is none. Without `isCache` the file is read again.
    static const ui::Material* LoadMaterial(const std::string& name, bool isCache = true);
    /// The platform keeps every sprite that it has loaded, so this needs no cache of its own.
    static Sprite LoadSprite(const std::string& name) { return Sprite::Load(std::string(FOLDER_SPRITES) + name); }
    static const ui::Material* Get2DGrayScale() { return LoadMaterial("2DGrayScale"); }
};

} // namespace zarnok
