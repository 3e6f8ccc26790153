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
    void Setup(Ref<CorvaneManager> corvaneManager) { _corvaneManager = std::move(corvaneManager); }

    /// Ignored while cooling down or already asking.
    void OnRewindButtonClicked();
    void SetCooldownCircleVisibility(bool isVisible) { _pie->SetEnabled(isVisible); }
    void SetRewindButtonVisibility(bool isVisible) { _rewindButton->SetEnabled(isVisible); }
    /// Shows `num` - 1 degrees of the pie, or none below 3.
    void MakeCircle(int num);

    Ref<ui::Button> rewindButton;

private:
    void OnEnable() override;
    void Update() override;

    bool CanRewind() const { return _timeCooldown <= 0; }
    void Rewind();
    void OnRewindNo();

    Ref<CorvaneManager> _corvaneManager;
    Ref<CooldownPie> _pie;
    Ref<Dialog2Buttons> _confirmDialog;
    float _timeCooldown = 0;
};

} // namespace zarnok
