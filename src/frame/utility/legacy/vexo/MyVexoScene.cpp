/*
 * Sorts a scene's panels into one HUD slot and a list, and searches that list by ID.
 */
#include "frame/utility/legacy/vexo/MyVexoScene.h"

#include "platform/Log.h"

namespace zarnok {

void MyVexoScene::AddPanel(std::unique_ptr<MyVexoPanel> panel)
{
    if (!panel)
        return;
    if (!panel->IsHUD)
        ListPanel.push_back(std::move(panel));
    else if (!HUDPanel)
        HUDPanel = std::move(panel);
    else
        Warn("[MyVexoScene] AddPanel() - failed to add {} because each scene can only have 1 HUD panel",
             panel->TemplateName);
}

MyVexoPanel* MyVexoScene::FindPanel(EPanelID id) const
{
    // The HUD panel is not searched, and of panels that share an ID the one nearest the front is
    // returned.
    const auto found = std::ranges::find(ListPanel, id, &MyVexoPanel::ID);
    return found == ListPanel.end() ? nullptr : found->get();
}

} // namespace zarnok
