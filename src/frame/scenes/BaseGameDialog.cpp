/*
 * Passes a dialog's button clicks to the current scene, which owns the dialog stack, and reacts
 * when that scene closes the dialog. A click goes through OnCloseClicked or OnDoneClicked to the
 * scene, which drops the dialog from its stack and then calls OnClose. The same data text makes
 * the whole trip, and its words choose the sounds, the close action and whether all dialogs close
 * together.
 */
#include "frame/scenes/BaseGameDialog.h"

#include "frame/FeatureHooks.h"
#include "frame/GameManager.h"
#include "frame/scenes/SceneController.h"
#include "frame/theme/DialogAnimator.h"
#include "platform/codec/Strings.h"

#include <fmt/ranges.h>

namespace zarnok {

void BaseGameDialog::OnCloseClicked(const std::string& data)
{
    BaseGameScene* scene = SceneController::CurrentGameScene();
    if (!scene)
        return;
    if (ClosePreviousDialogs || strings::Contains(data, CLOSE_PREVIOUS_DIALOGS))
        scene->CloseAllDialog(data);
    else
        scene->CloseDialog(*this, data);
}

void BaseGameDialog::OnCloseClicked(std::initializer_list<std::string_view> dataArray)
{
    // The list {BUTTON_ACTION_CLOSE, NO_SFX} becomes "BUTTON_ACTION_CLOSE,NO_SFX". OnClose finds
    // both words in it, so closeAction runs and the sound is left out.
    OnCloseClicked(fmt::format("{}", fmt::join(dataArray, ",")));
}

void BaseGameDialog::OnDoneClicked(const std::string& data)
{
    if (BaseGameScene* scene = SceneController::CurrentGameScene())
        scene->CloseDialog(*this, data);
    GameManager::PlaySfx(SFX_ID::SELECT);
}

void BaseGameDialog::OnOpen(const std::string& data)
{
    if (auto* animator = object().Get<DialogAnimator>())
        animator->PlayOpen();
    if (BaseGameScene* scene = SceneController::CurrentGameScene())
        scene->AddDialog(*this, data);
    hooks::Tell(hooks::dialogOpened);
    if (!strings::Contains(data, NO_SFX))
        GameManager::PlaySfx(SFX_ID::OPEN);
}

void BaseGameDialog::OnClose(const std::string& data)
{
    onCloseEvent(data);
    if (strings::Contains(data, BUTTON_ACTION_CLOSE)) {
        if (closeAction)
            closeAction(data);
        if (!strings::Contains(data, NO_SFX))
            GameManager::PlaySfx(SFX_ID::CLOSE);
    }
    if (auto* animator = object().Get<DialogAnimator>())
        animator->PlayClose();
}

ui::Button& BaseGameDialog::CloseOnClick(ui::Button& button, std::string data)
{
    button.onClick.Add(this, [this, data = std::move(data)] { OnCloseClicked(data); });
    return button;
}

} // namespace zarnok
