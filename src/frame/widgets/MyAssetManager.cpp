/*
 * Loads materials from JSON text and keeps them in a static map, so that the pointers handed out
 * last.
 */
#include "frame/widgets/MyAssetManager.h"

#include "platform/codec/Json.h"
#include "platform/storage/Resources.h"

#include <map>

namespace zarnok {

const ui::Material* MyAssetManager::LoadMaterial(const std::string& name, bool isCache)
{
    static std::map<std::string, ui::Material> mDictMaterial;
    if (const auto known = mDictMaterial.find(name); isCache && known != mDictMaterial.end())
        return &known->second;

    const auto text = resources::LoadText(std::string(FOLDER_MATERIALS) + name);
    const auto document = text ? json::ParseObject(*text) : std::nullopt;
    if (!document)
        return nullptr;
    // Map entries keep their address, so a reload changes the material behind earlier pointers. A
    // failed load stores nothing.
    return &(mDictMaterial[name] = {.greyscale = json::GetBool(*document, "greyscale")});
}

} // namespace zarnok
