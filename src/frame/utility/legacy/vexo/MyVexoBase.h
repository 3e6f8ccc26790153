#pragma once

#include "frame/utility/MyUtilities.h"
#include "frame/utility/legacy/vexo/MyVexoIds.h"
#include "platform/ui/Selectable.h"

namespace zarnok {

/// A panel or a popup: a plain object that steers an instance of its template.
class MyVexoBase : public Tracked, public MyVexoIds {
public:
    explicit MyVexoBase(std::string templateName) : TemplateName(std::move(templateName)) {}

    EBaseState State = EBaseState::Idle;
    const std::string TemplateName;

    /// Null until it is initialised, and when its template or its canvas is missing.
    Object* Root() const { return _root; }
    bool IsLoaded() const { return _isLoaded; }

    virtual void OnVexoInit() { _isLoaded = true; }
    virtual void OnVexoEnter();
    /// Asked every frame until it says that the showing is finished.
    virtual bool OnVexoVisible() { return true; }
    virtual void OnVexoUpdate(float /*deltaTime*/) {}
    /// Removes the handlers that this screen has put on its buttons.
    virtual void OnVexoExit();
    virtual bool OnVexoInvisible() { return true; }
    virtual void OnDestroy() { _isLoaded = false; }

protected:
    /// Finds or instantiates the template in the canvas's child `container`, and leaves it inactive.
    void LoadRoot(Object* canvas, const std::string& container, bool containerInFront);

    template <class T>
    T* Find(std::string_view name) const
    {
        const Object* found = MyUtilities::FindObject(_root, name);
        return found ? found->Get<T>() : nullptr;
    }
    // These two do nothing when the template lacks the element. A button's text is its label.
    void OnClick(std::string_view button, std::function<void()> handler) const;
    void SetText(std::string_view element, std::string_view text) const;

private:
    Ref<Object> _root;
    bool _isLoaded = false;
};

class MyVexoPanel : public MyVexoBase {
public:
    MyVexoPanel(EPanelID id, std::string templateName, bool isInitWhenLoadScene, bool isEnableTouchFX,
                bool isHUD = false)
        : MyVexoBase(std::move(templateName)),
          ID(id),
          IsInitWhenLoadScene(isInitWhenLoadScene),
          IsEnableTouchFX(isEnableTouchFX),
          IsHUD(isHUD)
    {
    }

    const EPanelID ID;
    const bool IsInitWhenLoadScene;
    const bool IsEnableTouchFX;
    const bool IsHUD;

    void OnVexoInit() override;
    void OnVexoEnter() override;
};

class MyVexoPopup : public MyVexoBase {
public:
    MyVexoPopup(EPopupID id, std::string templateName) : MyVexoBase(std::move(templateName)), ID(id) {}

    const EPopupID ID;

    void Hide() { State = EBaseState::Exit; }
    void OnVexoInit() override;
    void OnVexoExit() override;
};

} // namespace zarnok
