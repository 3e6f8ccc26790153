/*
 * Turns a dialog class into an open dialog on the current scene. OpenDialog checks that the scene
 * is ready, has the template build the object under the scene's canvas, then calls OnOpen, which
 * puts it on the scene's stack.
 */
#include "frame/scenes/DialogOpener.h"

#include "frame/scenes/SceneController.h"
#include "frame/theme/DialogAnimator.h"
#include "platform/scene/World.h"

#include <cxxabi.h>

namespace zarnok {

DialogTemplate::DialogTemplate(const std::type_info& type, std::function<BaseGameDialog&(Object&)> add)
    : _add(std::move(add))
{
    const std::unique_ptr<char, decltype(&std::free)> full(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           std::free);
    _name = full ? full.get() : type.name();
    // "zarnok::DialogConfirmation" is cut to "DialogConfirmation". Without a colon rfind gives
    // npos, and npos + 1 wraps to 0, so nothing is erased.
    _name.erase(0, _name.rfind(':') + 1);
}

BaseGameDialog& DialogTemplate::Instantiate() const
{
    const Assembly assembly;
    const auto ui = ui::Builder(World::CreateRoot(_name)).Floating().Stretch();
    // Under the canvas from the start, so that it can measure itself when it wakes.
    if (BaseGameScene* scene = SceneController::CurrentGameScene())
        ui.object().SetParent(&scene->object());
    ui.Add<DialogAnimator>();
    BaseGameDialog& dialog = _add(ui.object());
    dialog.Build(ui);
    return dialog;
}

BaseGameDialog* DialogOpener::OpenDialog()
{
    const BaseGameScene* scene = SceneController::CurrentGameScene();
    if (!scene || !scene->IsLoaded() || !dialogTemplate)
        return nullptr;
    // Copies, since waking or opening this dialog may open another.
    const std::string data = dialogData;
    BaseGameDialog& dialog = DialogTemplate(dialogTemplate).Instantiate();
    dialog.OnOpen(data);
    return &dialog;
}

BaseGameDialog* DialogOpener::OpenDialog(DialogTemplate customTemplate, std::string customData)
{
    // Both are stored even when opening is refused, so a later OpenDialog() without arguments uses
    // them.
    dialogTemplate = std::move(customTemplate);
    dialogData = std::move(customData);
    return OpenDialog();
}

} // namespace zarnok
