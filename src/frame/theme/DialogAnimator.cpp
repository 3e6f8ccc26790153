/*
 * Turns one progress value between 0 and 1 into the object's scale, opacity and input state. The
 * play calls only set the direction, so a reversal carries on from the point reached.
 */
#include "frame/theme/DialogAnimator.h"

namespace zarnok {
namespace {

constexpr float kOpenSeconds = 0.2f;
constexpr float kCloseSeconds = 0.12f;
constexpr float kSmallest = 0.85f;

} // namespace

void DialogAnimator::PlayOpen()
{
    if (!_group)
        _group = &object().Add<ui::CanvasGroup>();
    _open = true;
    Apply();
}

void DialogAnimator::PlayClose()
{
    _open = false;
    Apply();
}

void DialogAnimator::StopInput()
{
    _takesInput = false;
    Apply();
}

void DialogAnimator::Update()
{
    const float before = _progress;
    _progress = MoveTowards(_progress, _open ? 1 : 0, Clock::DeltaTime() / (_open ? kOpenSeconds : kCloseSeconds));
    if (_progress != before)
        Apply();
}

void DialogAnimator::Apply()
{
    if (!_group)
        return;
    // Cubic ease-out: at progress 0.5 this gives 1 - 0.125 = 0.875, and the scale is about 0.98.
    const float eased = 1 - std::pow(1 - _progress, 3.0f);
    const float scale = zooms ? std::lerp(kSmallest, 1.0f, eased) : 1;
    object().transform.scale = {scale, scale};
    _group->alpha = eased;
    _group->interactable = _group->blocksRaycasts = _open && _takesInput;
}

} // namespace zarnok
