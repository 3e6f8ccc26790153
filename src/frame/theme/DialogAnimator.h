#pragma once

#include "platform/ui/Canvas.h"

namespace zarnok {

/// Pops a dialog in and fades it out. A closing dialog takes no more input.
class DialogAnimator final : public Component {
public:
    /// Off for a dialog that measures or fills the screen: it then only fades.
    bool zooms = true;

    void PlayOpen();
    void PlayClose();
    /// For a dialog that closes without its fade: it stays as it is, but takes no more input.
    void StopInput();

private:
    void Update() override;
    void Apply();

    Ref<ui::CanvasGroup> _group;
    bool _open = true;
    bool _takesInput = true;
    float _progress = 0;
};

} // namespace zarnok
