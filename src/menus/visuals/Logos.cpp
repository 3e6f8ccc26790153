/*
 * Sets up logo images once, when their objects start: one class picks a texture path by country,
 * the other fits an image to its picture.
 */
#include "menus/visuals/Logos.h"

#include "backend/AccountManager.h"
#include "platform/codec/Strings.h"
#include "platform/ui/Image.h"

namespace zarnok {

void ConsoleLogoLocalizer::Start()
{
    const auto own = std::ranges::find_if(region, [country = AccountManager::Country()](const Region& entry) {
        return strings::EqualsIgnoreCase(entry.countryCode, country);
    });
    MyImageLoader& loader = *object().Get<MyImageLoader>();
    // The first matching entry wins; without one, the default path is used.
    loader.m_Path = own != region.end() ? own->dataPath : "Textures/logo_quiltan";
    loader.Refresh();
}

void GameLogo_AutoSetNativeSize::Start()
{
    if (auto* image = object().Get<ui::Image>()) {
        image->aspect = ui::Image::Aspect::Fit;
        image->SetNativeSize();
    }
}

} // namespace zarnok
