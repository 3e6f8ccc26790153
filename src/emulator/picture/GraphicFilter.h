#pragma once

#include "platform/scene/Component.h"
#include "platform/storage/Prefs.h"

namespace zarnok {

/// The names are also the keys of their labels.
enum class GRAPHIC_FILTER_MODE { _SETTINGS_FILTER_CLASSIC, _SETTINGS_FILTER_SMOOTH, _SETTINGS_FILTER_SCANLINES };

class GraphicFilterS {
public:
    static bool isUsePixelPerfect() { return prefs::GetInt(KEY_PIXEL_PERFECT) == 1; }
    static void SetIsUsePixelPerfect(bool pixelPerfect) { prefs::SetBool(KEY_PIXEL_PERFECT, pixelPerfect); }
    /// The player's choice, written at once; false, and the choice as it was, when it cannot be.
    [[nodiscard]] static bool StoreIsUsePixelPerfect(bool pixelPerfect)
    {
        return files::Done(prefs::CommitBool(KEY_PIXEL_PERFECT, pixelPerfect));
    }

private:
    static constexpr std::string_view KEY_PIXEL_PERFECT = "KEY_PIXEL_PERFECT";
};

class GameImage;

/// Gives the game's picture the size and the look that the preferences hold. It sits on the picture's object, whose
/// canvas it scales.
class GraphicFilter final : public Component {
public:
    enum class PixelType { PixelPerfect, Normal, FitWidth };

    // The events to raise after changing the stored look or size.
    static constexpr std::string_view kChangeFilter = "ChangeFilter";
    static constexpr std::string_view kTogglePixelPerfect = "TogglePixelPerfect";

    explicit GraphicFilter(GameImage& image);

    /// Steps to the next size. Fit-width is not remembered.
    void Change();
    void PixelPerfect();
    void Noob();
    void FitWidth();
    void TogglePixelPerfect();
    void UpdateGraphicFilter();

private:
    void Awake() override;
    void Update() override;

    void Apply(PixelType type, Vec2 referenceResolution, Vec2 size, float y, float shownRows);

    Ref<GameImage> m_Image;
    PixelType _pixelType = PixelType::Normal;
    Vec2 _screenSize;
};

} // namespace zarnok
