/*
 * Builds the common dialogs: each factory opens one through `OpenDialog`, passes on null if that
 * fails, and otherwise sets its texts, actions and ways to close. Most confirmations go through
 * `OpenConfirmation`, which keeps a single current one in `dialogConfirmation` and closes it
 * before the next. Two-button dialogs all end in `CreateYesNoDialog`, with `AskToRetry` in between
 * for the connection errors. A loading dialog is tracked only once its opener stores it in
 * `mLoadingDialog`.
 */
#include "frame/GameManager.h"
#include "frame/config/GameConfigs.h"
#include "frame/localization/MyLocalizationManager.h"
#include "platform/codec/Strings.h"
#include "platform/device/Device.h"
#include "platform/scene/World.h"
#include "platform/storage/Prefs.h"

namespace zarnok {
namespace {

/// "Try again" or "Cancel"; closing it counts as cancelling.
Dialog2Buttons* AskToRetry(std::string customData, std::string_view titleKey, std::string_view contentKey,
                           GameManager::Action onRetry, const GameManager::Action& onCancel, bool closeWithEscape)
{
    // `onCancel` is passed twice, for the negative button and for the close button, so it is
    // copied, while `onRetry` has one use and can be moved.
    return GameManager::CreateYesNoDialog(std::move(customData), LoadKey(titleKey), LoadKey(contentKey),
                                          LoadKey("_DIALOG_BUTTON_TRY_AGAIN"), LoadKey("_DIALOG_BUTTON_CANCEL"),
                                          std::move(onRetry), onCancel, true, closeWithEscape, onCancel);
}

} // namespace

DialogOpener* GameManager::DIALOG_OPENER()
{
    // Looked up on each call rather than kept, so the opener of an earlier scene is never used.
    // Null here is what makes the factories give null.
    return World::Find<DialogOpener>();
}

DialogConfirmation* GameManager::OpenConfirmation(std::string customData, std::string_view title,
                                                  std::string_view content, Action confirmAction)
{
    onCloseCurrentDialogConfirmation();
    auto* dialog = OpenDialog<DialogConfirmation>(std::move(customData));
    // Stored before the null check: after a failed opening the slot is empty and does not name the
    // dialog just closed.
    dialogConfirmation = dialog;
    if (dialog) {
        dialog->txtTitle->SetText(title);
        dialog->txtContent->SetText(content);
        dialog->confirmAction = std::move(confirmAction);
    }
    return dialog;
}

DialogConfirmation* GameManager::CreateConfirmationDialog(std::string customData, std::string_view title,
                                                          std::string_view content, Action confirmAction,
                                                          ui::TextAnchor contentAnchor)
{
    auto* dialog = OpenConfirmation(std::move(customData), title, content, std::move(confirmAction));
    if (dialog) {
        dialog->setAlignLeft(contentAnchor);
        // The player has to answer with a button: neither the back key nor an indirect close
        // dismisses this dialog.
        dialog->canBeClosedByPhysicalBackBtn = false;
        dialog->canBeClosedIndirectly = false;
    }
    return dialog;
}

DialogConfirmation* GameManager::CreateConfirmationDialogNoButton(std::string customData, std::string_view title,
                                                                  std::string_view content,
                                                                  ui::TextAnchor contentAnchor)
{
    auto* dialog = CreateConfirmationDialog(std::move(customData), title, content, {}, contentAnchor);
    if (dialog) {
        // With both buttons gone and the back key already off, only code ends this dialog:
        // `onCloseCurrentDialogConfirmation`, or the next confirmation that goes through
        // `OpenConfirmation`.
        dialog->btnOK->SetActive(false);
        dialog->ActiveCloseButton(false);
    }
    return dialog;
}

DialogConfirmation* GameManager::CreateConfirmationDialogWithCloseButton(std::string customData, std::string_view title,
                                                                         std::string_view content, Action confirmAction,
                                                                         Action closeAction)
{
    // Calls `OpenConfirmation` directly, so the back key and indirect closing keep the dialog's
    // own defaults, unlike in `CreateConfirmationDialog`.
    auto* dialog = OpenConfirmation(std::move(customData), title, content, std::move(confirmAction));
    if (dialog) {
        dialog->ActiveCloseButton(true);
        dialog->closeAction = std::move(closeAction);
    }
    return dialog;
}

DialogConfirmation* GameManager::CreateNotStoredDialog(std::string_view contentKey)
{
    return CreateConfirmationDialog({}, LoadKey("_CONTROL_REMAP_ERROR"), LoadKey(contentKey));
}

bool GameManager::onCloseCurrentDialogConfirmation()
{
    // The slot is emptied before the dialog finishes. If finishing leads to a new confirmation,
    // that one finds the slot free, and its entry is not wiped afterwards.
    DialogConfirmation* dialog = std::exchange(dialogConfirmation, nullptr);
    if (dialog)
        dialog->FinishedLoading();
    return dialog != nullptr;
}

Dialog2Buttons* GameManager::CreateYesNoDialog(std::string customData, std::string_view title, std::string_view content,
                                               std::string_view PositiveButtonName, std::string_view NegativeButtonName,
                                               Action onPositiveButtonClicked, Action onNegativeButtonClicked,
                                               bool showCloseButton, bool closeWithEscape, Action onCloseButtonClicked)
{
    using Layout = Dialog2Buttons::Layout;
    // Read before the next line moves `customData` away. Only this exact text selects the
    // two-option layout; anything else, such as the JSON from `CreateRateUsDialog`, gives the
    // yes/no one.
    const Layout layout = customData == "usedialog2options" ? Layout::TwoOptions : Layout::YesNo;
    auto* dialog = OpenDialog<Dialog2Buttons>(std::move(customData), layout);
    if (!dialog)
        return nullptr;
    dialog->txtTitle->SetText(title);
    dialog->txtContent->SetText(content);
    dialog->txtButtonNamePositive->SetText(PositiveButtonName);
    dialog->txtButtonNameNegative->SetText(NegativeButtonName);
    dialog->positiveAction = std::move(onPositiveButtonClicked);
    dialog->negativeAction = std::move(onNegativeButtonClicked);
    dialog->closeAction = std::move(onCloseButtonClicked);
    dialog->ActiveCloseButton(showCloseButton);
    // Governs the back key only. The close button follows `showCloseButton`, so a dialog can
    // refuse one and still offer the other.
    dialog->canBeClosedByPhysicalBackBtn = closeWithEscape;
    return dialog;
}

DialogConfirmation* GameManager::CreateNoInternetDialog(Action confirmAction)
{
    // Opened without `OpenConfirmation`, so a confirmation already showing stays, and
    // `onCloseCurrentDialogConfirmation` does not reach this one.
    auto* dialog = OpenDialog<DialogConfirmation>();
    if (dialog) {
        dialog->txtTitle->SetText(LoadKey("_DIALOG_TITLE_NO_INTERNET"));
        dialog->txtContent->SetText(LoadKey("_DIALOG_CONTENT_NO_INTERNET"));
        dialog->txtPositiveButton->SetText(LoadKey("_DIALOG_BUTTON_TRY_AGAIN"));
        dialog->confirmAction = std::move(confirmAction);
        // Trying again must not be the only way out for a player without a back key.
        dialog->ActiveCloseButton(true);
    }
    return dialog;
}

Dialog2Buttons* GameManager::CreateNoInternetDialog(std::string customData, Action onPositiveButtonClicked,
                                                    Action onNegativeButtonClicked, bool closeWithEscape)
{
    return AskToRetry(std::move(customData), "_DIALOG_TITLE_NO_INTERNET", "_DIALOG_CONTENT_NO_INTERNET",
                      std::move(onPositiveButtonClicked), onNegativeButtonClicked, closeWithEscape);
}

Dialog2Buttons* GameManager::CreateNoInternetSignInRequiredDialog(Action onPositiveButtonClicked,
                                                                  Action onNegativeButtonClicked,
                                                                  std::string customData, bool closeWithEscape)
{
    // The text depends on what needs the connection: "SignInFB" takes the key ending in FB,
    // "OnlyInternetRequired" the one ending in IOS, and anything else, empty included, this
    // default. The title is the same for all. The view refers to literals, so it stays valid after
    // `customData` is moved.
    std::string_view content = "_DIALOG_CONTENT_NO_INTERNET_SIGN_IN_REQUIRED_ANDROID";
    if (customData == "SignInFB")
        content = "_DIALOG_CONTENT_NO_INTERNET_SIGN_IN_REQUIRED_FB";
    else if (customData == "OnlyInternetRequired")
        content = "_DIALOG_CONTENT_NO_INTERNET_SIGN_IN_REQUIRED_IOS";
    return AskToRetry(std::move(customData), "_DIALOG_CONTENT_NO_INTERNET_SIGN_IN_REQUIRED", content,
                      std::move(onPositiveButtonClicked), onNegativeButtonClicked, closeWithEscape);
}

Dialog2Buttons* GameManager::CreateRateUsDialog(Action onRateButtonClicked, Action onFeedbackButtonClicked,
                                                Action onCloseButtonClicked)
{
    // Both marks feed `ShouldShowRateUsDialog`. The flag stops further offers in this run; a count
    // above 0 switches off the rule for four or more opens, until an update resets both.
    prefs::SetInt(GameConfigs::KEY_RATE_US_COUNT, RateUsCount() + 1);
    HasShowedRateUsDialog = true;
    auto* dialog = CreateYesNoDialog(R"({"negativeColor":"Blue"})", LoadKey("_RATE_APP_TITLE"),
                                     strings::Format(LoadKey("_RATE_APP_CONTENT_ANDROID"), device::App().productName),
                                     LoadKey("_RATE_APP_CONFIRM"), LoadKey("_RATE_APP_LEAVE_FEEDBACK"),
                                     std::move(onRateButtonClicked), std::move(onFeedbackButtonClicked), true, true,
                                     std::move(onCloseButtonClicked));
    // Feedback stays a choice, drawn as a plain word beside the rating button.
    if (dialog)
        dialog->bgNegativeButton->SetEnabled(false);
    return dialog;
}

void GameManager::CreateEnableGameCenterDialog(bool isSettingMenu)
{
    // The loading dialog ends in either case, but the explanation appears only from the settings
    // menu, and not while an earlier one is still held.
    FinishLoadingDialog();
    if (isSettingMenu && !dialogCheckingCallbackGameCenter)
        dialogCheckingCallbackGameCenter = CreateConfirmationDialog(
            "", LoadKey("_SIGN_IN_APPLE_ID"), LoadKey("_NOT_ENABLE_GAMECENTER_ON_DEVICE_SETTINGS"));
}

DialogLoading* GameManager::CreateLoadingDialog(std::string customData, std::string_view title, Action onCancelAction)
{
    auto* dialog = OpenDialog<DialogLoading>(std::move(customData));
    if (dialog) {
        dialog->txtTitle->SetText(title);
        dialog->loadingCancelAction = std::move(onCancelAction);
        // The back key must not hide an operation that is still running; `loadingCancelAction` is
        // the hook for giving it up.
        dialog->canBeClosedByPhysicalBackBtn = false;
    }
    return dialog;
}

void GameManager::FinishLoadingDialog()
{
    // Forgotten before it finishes, as with the confirmation, so a second call finds nothing to
    // finish.
    if (DialogLoading* dialog = std::exchange(mLoadingDialog, nullptr))
        dialog->FinishedLoading();
}

void GameManager::CloseAllLoadingDialogs()
{
    // Front to back, so that one which lies directly beneath another closes too.
    const auto dialogs = World::FindAll<DialogLoading>(true);
    // The walk runs from the end of the list because the frontmost dialog comes last in it.
    std::for_each(dialogs.rbegin(), dialogs.rend(), [](DialogLoading* dialog) { dialog->FinishedLoading(); });
}

} // namespace zarnok
