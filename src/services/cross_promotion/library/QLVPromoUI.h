#pragma once

#include "platform/ui/Builder.h"

#include <array>

namespace zarnok {

/// Shows one ad's icon at a time, and opens the full-screen view at that ad.
class QLVPromoUI_LaunchButton final : public Component {
public:
    static QLVPromoUI_LaunchButton& Create(ui::Builder parent);

    void Activate(int adCount, int firstAd);
    bool IsShowing() const { return _icon->object().IsActiveInHierarchy(); }
    void OnClick();

private:
    void OnEnable() override;
    void OnDisable() override;
    void ShowAd(int ad);
    void HideContent();

    Ref<ui::Image> _icon;
    int _adCount = 0;
    int _ad = 0;
    int _impressions = 0;
};

/// The ads as pages that wrap around. It holds three: the previous, the current and the next.
class QLVPromoUI_FullScreenView final : public Component, public ui::DragHandler {
public:
    static QLVPromoUI_FullScreenView& Create(ui::Builder parent);

    void Show(int adCount, int firstAd, std::string_view buttonText);
    /// 0 is the previous page and 1 the next.
    void MoveTo(float position);

    bool CanDrag() const override { return _adCount > 1; }
    void OnBeginDrag(const ui::PointerEvent& pointer) override;
    void OnDrag(const ui::PointerEvent& pointer) override;
    void OnEndDrag(const ui::PointerEvent& pointer) override;

private:
    static constexpr float kCentre = 0.5f;

    void OnDisable() override { ReleaseImages(); }
    void BuildPips();
    void ShowAd(int ad);
    void ReleaseImages();
    void SetPosition(float position);
    Routine Move(float target);

    Ref<Object> _strip;
    std::array<Ref<ui::Image>, 3> _pages;
    Ref<Object> _pips;
    Ref<ui::Button> _previous;
    Ref<ui::Button> _next;
    Ref<ui::Button> _play;
    int _adCount = 0;
    int _ad = 0;
    float _position = kCentre;
    float _dragStart = kCentre;
};

/// Where the full-screen view appears when it is asked for.
class QLVPromoUI_FullScreenPlacement final : public Component {
public:
    static QLVPromoUI_FullScreenPlacement& Create(ui::Builder parent);

    /// A `firstAd` out of range counts as 0.
    void Show(int adCount, int firstAd, std::string_view buttonText);
    void Hide() { _view->SetActive(false); }
    bool IsShowing() const { return _view->object().IsActiveInHierarchy(); }

private:
    void Awake() override;
    void OnEnable() override { Hide(); }
    void Update() override;
    void OnDestroy() override;

    Ref<QLVPromoUI_FullScreenView> _view;
};

} // namespace zarnok
