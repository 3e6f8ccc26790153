/*
 * Ties a screen object to its template instance: loading finds or builds the root under a canvas,
 * entering activates it, and exiting strips the click handlers keyed to the screen. A panel also
 * registers itself for going back, and a popup drops its loaded mark on exit.
 */
#include "frame/utility/legacy/vexo/MyVexoBase.h"

#include "frame/utility/legacy/ObjectTemplates.h"
#include "frame/utility/legacy/vexo/MyVexoManager.h"

namespace zarnok {

void MyVexoBase::OnVexoEnter()
{
    if (_root)
        _root->SetActive(true);
}

void MyVexoBase::OnVexoExit()
{
    if (_root)
        for (ui::Button* button : _root->GetAllInChildren<ui::Button>(true))
            button->onClick.Remove(this);
}

void MyVexoBase::LoadRoot(Object* canvas, const std::string& container, bool containerInFront)
{
    // Set before the canvas check, so a screen without a canvas still counts as loaded and moves
    // on to its enter step.
    _isLoaded = true;
    if (!canvas)
        return;
    Object* parent = canvas->FindChild(container);
    if (!parent) {
        parent = &ui::Builder(*canvas).Child(container).Stretch().object();
        // Index 0 makes the container the first sibling, so the others draw over it.
        if (!containerInFront)
            parent->SetSiblingIndex(0);
    }
    _root = parent->FindChild(TemplateName);
    if (!_root)
        _root = templates::Instantiate("Templates/Vexo/" + container + "/" + TemplateName, *parent, TemplateName);
    if (_root)
        _root->SetActive(false);
}

void MyVexoBase::OnClick(std::string_view button, std::function<void()> handler) const
{
    if (auto* found = Find<ui::Button>(button))
        found->onClick.Add(this, std::move(handler));
}

void MyVexoBase::SetText(std::string_view element, std::string_view text) const
{
    Object* found = MyUtilities::FindObject(_root, element);
    if (auto* label = found ? found->GetInChildren<ui::Text>(true) : nullptr)
        label->SetText(text);
}

void MyVexoPanel::OnVexoInit()
{
    const MyVexoManager& manager = MyVexoManager::Instance();
    LoadRoot(IsHUD ? manager.CanvasOnTop() : manager.Canvas(), "Panels", false);
}

void MyVexoPanel::OnVexoEnter()
{
    MyVexoBase::OnVexoEnter();
    // A HUD stays off the back stack, so going back skips it.
    if (!IsHUD)
        MyVexoManager::Instance().RegisterPanel(this);
}

void MyVexoPopup::OnVexoInit()
{
    LoadRoot(MyVexoManager::Instance().CanvasOnTop(), "Popups", true);
}

void MyVexoPopup::OnVexoExit()
{
    MyVexoBase::OnVexoExit();
    MyVexoBase::OnDestroy();
}

} // namespace zarnok
