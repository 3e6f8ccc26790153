#pragma once

namespace zarnok {

/// The enumerations of the screen-flow framework. Its classes derive from this to have them in scope.
struct MyVexoIds {
    enum class ESceneState { Idle, Unload, Unloading, Load, Loading, PosLoad, Update };
    enum class EBaseState { Idle, Init, Enter, Visible, Update, Exit, Invisible };
    enum class ESceneID { Empty, SplashScreen, MainMenu, Gameplay };
    enum class EPanelID {
        Empty,
        SplashPanel,
        MainHUDPanel,
        MainMenuPanel,
        TimerPanel,
        MacroPanel,
        LocalizationPanel,
        PoolPanel,
        DrawPanel
    };
    enum class EPopupID { Empty, DialogWithoutButtons, DialogWith1Button, DialogWith2Buttons, CustomPopup };
    enum class EWaitingPopupID { ThreeDots, Circle, Search };
    /// In milliseconds.
    enum class EToastDuration { Short = 2000, Long = 5000 };
};

} // namespace zarnok
