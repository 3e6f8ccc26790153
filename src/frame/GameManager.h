#pragma once

#include "frame/CorvaneMonoSingleton.h"
#include "frame/audio/AudioController.h"
#include "frame/dialogs/Dialog2Buttons.h"
#include "frame/dialogs/DialogConfirmation.h"
#include "frame/dialogs/DialogLoading.h"
#include "frame/scenes/DialogOpener.h"

namespace zarnok {

class ChooseGameScene;
class DialogSubscribeMultiSelect;
class DialogSubscribeNews;
class DialogSubscribeNews_mParticle;
class DialogSubscribeSingleSelect;
class MainMenuScene;
class PlayGameScene;

/// What every part of the app shares: the play mode, the sound setting and the common dialogs.
class GameManager final : public CorvaneMonoSingleton<GameManager> {
public:
    enum class PlayingMode { None, Single, Multiplayer_Local, Multiplayer_Online };
    enum class RateUsPlacement { MainMenu, CloudSave };
    using Action = BaseGameDialog::Action;

    static inline PlayingMode modePlay = PlayingMode::None;
    static inline bool soundSetting = true;
    static inline bool HasJustBeenUpdated = false;
    static inline bool HasShowedRateUsDialog = false;
    // For the older save store.
    static inline bool usingCompression = true;
    static inline std::string loadFilePath;

    // Each controller stores itself when it wakes.
    static inline Ref<ChooseGameScene> chooseGameScene;
    static inline Ref<MainMenuScene> mainMenuScene;
    static inline Ref<PlayGameScene> playGameScene;
    static BaseGameScene* CurrenetScene();

    /// False, and the setting as it was, when it cannot be stored.
    [[nodiscard]] static bool SaveSoundSetting(bool enable);
    static void LoadSoundSetting();
    static void EnableAudioLib(bool /*enable*/) {}
    /// An interface sound, unless sound is off.
    static void PlaySfx(SFX_ID id);

    // Dialogs. Every factory gives null when nothing opened, as while a scene is still loading.

    static DialogOpener* DIALOG_OPENER();

    /// Opens a dialog of class `T`; `args` go to its constructor.
    template <class T, class... Args>
    static T* OpenDialog(std::string data = {}, Args... args)
    {
        DialogOpener* opener = DIALOG_OPENER();
        return opener ? static_cast<T*>(opener->OpenDialog(DialogTemplate::Of<T>(args...), std::move(data))) : nullptr;
    }

    // These four first close the confirmation that one of them opened last, if it is still on top.
    static DialogConfirmation* CreateConfirmationDialog(std::string customData, std::string_view title,
                                                        std::string_view content, Action confirmAction = {},
                                                        ui::TextAnchor contentAnchor = ui::TextAnchor::UpperCenter);
    // A template, because a text literal would otherwise pass for `showHeader`.
    static DialogConfirmation* CreateConfirmationDialog(std::string customData, std::string_view content,
                                                        std::same_as<bool> auto showHeader, Action confirmAction = {})
    {
        DialogConfirmation* dialog = OpenConfirmation(std::move(customData), {}, content, std::move(confirmAction));
        if (dialog)
            dialog->SetHeaderVisibility(showHeader);
        return dialog;
    }
    static DialogConfirmation*
    CreateConfirmationDialogNoButton(std::string customData, std::string_view title, std::string_view content,
                                     ui::TextAnchor contentAnchor = ui::TextAnchor::UpperCenter);
    static DialogConfirmation* CreateConfirmationDialogWithCloseButton(std::string customData, std::string_view title,
                                                                       std::string_view content, Action confirmAction,
                                                                       Action closeAction);
    /// Tells the player that a change they confirmed could not be stored on the device.
    static DialogConfirmation* CreateNotStoredDialog(std::string_view contentKey = "_SETTINGS_ERROR_WRITE");
    static bool onCloseCurrentDialogConfirmation();

    static Dialog2Buttons* CreateYesNoDialog(std::string customData, std::string_view title, std::string_view content,
                                             std::string_view PositiveButtonName, std::string_view NegativeButtonName,
                                             Action onPositiveButtonClicked = {}, Action onNegativeButtonClicked = {},
                                             bool showCloseButton = true, bool closeWithEscape = true,
                                             Action onCloseButtonClicked = {});
    static DialogConfirmation* CreateNoInternetDialog(Action confirmAction = {});
    static Dialog2Buttons* CreateNoInternetDialog(std::string customData, Action onPositiveButtonClicked = {},
                                                  Action onNegativeButtonClicked = {}, bool closeWithEscape = true);
    static Dialog2Buttons* CreateNoInternetSignInRequiredDialog(Action onPositiveButtonClicked = {},
                                                                Action onNegativeButtonClicked = {},
                                                                std::string customData = {},
                                                                bool closeWithEscape = true);
    static Dialog2Buttons* CreateRateUsDialog(Action onRateButtonClicked, Action onFeedbackButtonClicked,
                                              Action onCloseButtonClicked);
    static void CreateEnableGameCenterDialog(bool isSettingMenu = false);

    // The newsletter's forms and pickers, in services/newsletter/.
    using Text = const std::string&;
    using SignUpAction = std::function<void(Text email, Text dob, Text country, Text platforms, Text language)>;
    using ChoiceAction = std::function<void(Text code, Text name)>;
    static DialogSubscribeNews* CreateSubscribeDialog(Action onSubscribeButtonClicked, Action onCloseAction = {});
    static DialogSubscribeNews_mParticle* CreateSubscribeDialog_mParticle(SignUpAction onSubscribeButtonClicked,
                                                                          Action onCloseAction = {});
    static DialogSubscribeSingleSelect*
    CreateDialogSubscribeSingleSelect(std::string customData, ChoiceAction onSelected, Action onCloseAction = {});
    static DialogSubscribeMultiSelect* CreateDialogSubscribeMultiSelect(std::string customData, Action onSelected,
                                                                        Action onCloseAction = {});

    /// The loading dialog of the long operation under way, stored by whoever opened it.
    static inline Ref<DialogLoading> mLoadingDialog;
    static DialogLoading* CreateLoadingDialog(std::string customData, std::string_view title,
                                              Action onCancelAction = {});
    /// Finishes and forgets `mLoadingDialog`, if there is one.
    static void FinishLoadingDialog();
    static void CloseAllLoadingDialogs();

    static inline Ref<DialogConfirmation> dialogConfirmation;
    static inline Ref<DialogConfirmation> dialogCheckingCallbackGameCenter;

    static bool ShouldShowRateUsDialog(RateUsPlacement placement);
    static void OpenAppStore_Review(const std::string& data = {});
    static bool HasRated();
    static int RateUsCount();
    static int DialogSubscribeShownCount();

    static std::string getIP();
    /// Asks for the advertising identifier. A newer call replaces one that still waits.
    void AndroidOpenEmailApp(Action onDone);

private:
    void Awake() override;
    void Start() override;
    static void CheckForAppUpdate();
    static void OnLinkFailed();
    static void OnStoredMaybeNotDurably();
    static DialogConfirmation* OpenConfirmation(std::string customData, std::string_view title,
                                                std::string_view content, Action confirmAction);

    RoutineHandle _openMailCorou;
};

} // namespace zarnok
