/*
 * Sizes the game's picture in one of three ways and sets its sampling and scan lines from the
 * preferences. Each size method ends in Apply, which stores the choice, lays out the canvas and
 * the picture, and then refreshes the look. Awake restores the stored size and listens for the two
 * events that announce a changed preference.
 */
#include "emulator/picture/GraphicFilter.h"

#include "emulator/picture/GameImage.h"
#include "frame/EventManager.h"
#include "frame/config/GameConfigs.h"
#include "platform/graphics/Screen.h"
#include "platform/ui/Canvas.h"

namespace zarnok {
namespace {

// The console draws its game into the upper 224 of the frame's 240 rows.
constexpr Vec2 kFrame{320, 240};
constexpr float kGameRows = 224;
constexpr Vec2 kReferenceResolution{1136, 640};
constexpr Vec2 kNormalSize{856, 642};

} // namespace

GraphicFilter::GraphicFilter(GameImage& image) : m_Image(&image) {}

void GraphicFilter::Awake()
{
    EventManager::StartListening(kChangeFilter, this, [this] { UpdateGraphicFilter(); });
    EventManager::StartListening(kTogglePixelPerfect, this, [this] { TogglePixelPerfect(); });
    TogglePixelPerfect();
}

// Unlike a phone's screen, a window can be resized.
void GraphicFilter::Update()
{
    // Only the pixel-perfect size is worked out from the real screen; the other two use a fixed
    // reference resolution and need no new layout here.
    if (_pixelType == PixelType::PixelPerfect && _screenSize != screen::Size())
        PixelPerfect();
}

void GraphicFilter::Change()
{
    // The cycle runs from pixel-perfect to normal, to fit-width, and back to pixel-perfect.
    if (_pixelType == PixelType::PixelPerfect)
        Noob();
    else if (_pixelType == PixelType::Normal)
        FitWidth();
    else
        PixelPerfect();
}

void GraphicFilter::TogglePixelPerfect()
{
    if (GraphicFilterS::isUsePixelPerfect())
        PixelPerfect();
    else
        Noob();
}

void GraphicFilter::PixelPerfect()
{
    _screenSize = screen::Size();
    // Whole factors keep the game's pixels equal in size. A screen 1080 high gives floor(4.5) = 4,
    // so the picture becomes 1280 x 896 with a y of -32. A screen lower than 240 still gets a
    // factor of 1.
    const float factor = std::max(std::floor(_screenSize.y / kFrame.y), 1.0f);
    Apply(PixelType::PixelPerfect, _screenSize, Vec2{kFrame.x, kGameRows} * factor, -8 * factor, kGameRows / kFrame.y);
}

void GraphicFilter::Noob()
{
    Apply(PixelType::Normal, kReferenceResolution, kNormalSize, 0, 0.93f);
}

void GraphicFilter::FitWidth()
{
    Apply(PixelType::FitWidth, kReferenceResolution, kNormalSize, -21.4f, 1);
}

void GraphicFilter::Apply(PixelType type, Vec2 referenceResolution, Vec2 size, float y, float shownRows)
{
    _pixelType = type;
    // Fit-width is stored as false, just like the normal size, so the next Awake comes back with
    // the normal one.
    GraphicFilterS::SetIsUsePixelPerfect(type == PixelType::PixelPerfect);
    object().GetInParents<ui::Canvas>()->referenceResolution = referenceResolution;
    object().transform.sizeDelta = size;
    object().transform.position = {0, y};
    m_Image->uvRect = {{0, 0}, {1, shownRows}};
    UpdateGraphicFilter();
}

void GraphicFilter::UpdateGraphicFilter()
{
    // Without a texture the scan lines are left as they are too, so this has to run again once a
    // texture is set.
    if (!m_Image->texture)
        return;
    using enum GRAPHIC_FILTER_MODE;
    const auto filterMode = static_cast<GRAPHIC_FILTER_MODE>(prefs::GetInt(GameConfigs::KEY_FILTER_MODE));
    // A stored number that matches neither tested mode ends up with point sampling and no scan
    // lines, the same as the classic look.
    m_Image->texture->SetSampling(filterMode == _SETTINGS_FILTER_SMOOTH ? Texture::Sampling::Bilinear
                                                                        : Texture::Sampling::Point);
    m_Image->scanLines = filterMode == _SETTINGS_FILTER_SCANLINES;
}

} // namespace zarnok
