#pragma once

#include "frame/dialogs/Dialog2Buttons.h"

namespace zarnok {

class CorvaneManager;

/// A slice of a disc that fills its object, from the top anticlockwise.
class CooldownPie final : public ui::Graphic {
public:
    float degrees = 0;

    void Draw(Painter& painter, const ui::View& view) override;
};

/// The rewind button of single play, with its cooldown. It is a fixed part of the scene and never joins the dialog
/// stack; only its question does.
class DialogRewind final : public BaseGameDialog {
public:
    void Build(ui::Builder ui) override;
    void Setup(Ref<CorvaneManager> corvaneManager) { m_corvaneManager = std::move(corvaneManager); }

    /// Ignored while cooling down or already asking.
    void OnRewindButtonClicked();
    void SetCooldownCircleVisibility(bool isVisible) { m_CooldownObject->SetEnabled(isVisible); }
    void SetRewindButtonVisibility(bool isVisible) { rewindButton->SetEnabled(isVisible); }
    /// Shows `num` - 1 degrees of the pie, or none below 3.
    void MakeCircle(int num);

    Ref<ui::Button> rewindButton;

private:
    void OnEnable() override;
    void Update() override;

    bool CanRewind() const { return m_TimeCooldown <= 0; }
    void Rewind();
    void OnRewindNo();

    Ref<CorvaneManager> m_corvaneManager;
    Ref<CooldownPie> m_CooldownObject;
    Ref<Dialog2Buttons> confirmDialog;
    float m_TimeCooldown = 0;
};

} // namespace zarnok
