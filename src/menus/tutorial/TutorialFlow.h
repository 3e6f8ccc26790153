#pragma once

#include "frame/CorvaneMonoSingleton.h"
#include "platform/ui/Builder.h"

namespace zarnok {

/// Shows one hint at a time: dims the screen, lifts one button above the dimness, and explains it.
class TutorialFlow final : public CorvaneMonoSingleton<TutorialFlow> {
public:
    using Action = std::function<void()>;

    /// Creates the manager with its own canvas.
    static void Create();

    /// After its first second, a tap anywhere else ends the step and calls `onDone`. The target itself stays usable.
    /// A step that still shows ends first, without its `onDone`.
    void PlayAction(Object& objAction, std::string_view textDisplay, const Action& onStart, Action onDone);
    void EndAction(const Action& onDone = {});
    bool InTutorial() const { return isInTutorial; }

private:
    void Build(ui::Builder ui);
    void Highlight(Object& target);
    void OnOverlayClicked();

    Ref<Object> _step;
    Ref<Object> _note;
    Ref<ui::Text> _txtDisplay;
    Ref<ui::Text> _txtContinue;
    Ref<Object> psComponent;     ///< The highlight behind the target.
    Ref<ui::Canvas> cvComponent; ///< Lifts the target above the dimness.
    RoutineHandle _delay;
    Action _onDone;
    bool isInTutorial = false;
};

} // namespace zarnok
