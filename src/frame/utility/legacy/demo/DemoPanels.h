/*
 * Declares the demo's screens as subclasses of the panel and popup bases, overriding hooks that
 * the manager calls as a screen moves through its states. The panels inherit their constructor, so
 * ID, template name and flags come from whoever creates them, while the popup fixes its own. A
 * panel object is kept and entered again, so its fields outlive a showing.
 */
#pragma once

#include "frame/utility/MyTimer.h"
#include "frame/utility/legacy/MyPoolManager.h"
#include "frame/utility/legacy/vexo/MyVexoBase.h"

// The screens with which the utility library shows itself off.
namespace zarnok {

class TestMainHUDPanel final : public MyVexoPanel {
public:
    using MyVexoPanel::MyVexoPanel;
    void OnVexoEnter() override;
    void OnVexoUpdate(float deltaTime) override;

private:
    // Holds a value while the waiting popup started by this panel counts down; empty means there
    // is nothing to hide.
    std::optional<MyTimer> _waiting;
};

class TestMainMenuPanel final : public MyVexoPanel {
public:
    using MyVexoPanel::MyVexoPanel;
    void OnVexoEnter() override;
    void OnVexoExit() override;
};

/// Hosts the timer panel's routine.
class TestRoutine final : public Component {};

class TestTimerPanel final : public MyVexoPanel {
public:
    using MyVexoPanel::MyVexoPanel;
    void OnVexoEnter() override;
    void OnVexoUpdate(float deltaTime) override;

private:
    Routine WorkIE();

    MyTimer _timer;
    // Written by WorkIE and read by OnVexoUpdate.
    std::string _routineText;
};

class TestMacroPanel final : public MyVexoPanel {
public:
    using MyVexoPanel::MyVexoPanel;
    void OnVexoEnter() override;
};

class TestLocalizationPanel final : public MyVexoPanel {
public:
    using MyVexoPanel::MyVexoPanel;
    void OnVexoEnter() override;
};

class TestPoolPanel final : public MyVexoPanel {
public:
    using MyVexoPanel::MyVexoPanel;
    void OnVexoEnter() override;

private:
    using Objects = std::vector<Ref<Object>>;

    void Use(const std::string& pool, MyPoolManager::EPoolType type, Objects& handedOut);
    static void Return(Objects& handedOut);

    // Objects taken from the pool and not yet returned, newest last. Entries whose object has gone
    // are null until Return drops them.
    Objects _ui;
    Objects _particles;
};

class TestDrawPanel final : public MyVexoPanel {
public:
    using MyVexoPanel::MyVexoPanel;
    void OnVexoEnter() override;
};

class TestSplashPanel final : public MyVexoPanel {
public:
    using MyVexoPanel::MyVexoPanel;
    void OnVexoEnter() override;
};

class TestCustomPopup final : public MyVexoPopup {
public:
    TestCustomPopup() : MyVexoPopup(EPopupID::CustomPopup, "CustomPopup") {}
    void OnVexoEnter() override;
    void OnVexoUpdate(float deltaTime) override;

private:
    int mCount = 0;
};

} // namespace zarnok
