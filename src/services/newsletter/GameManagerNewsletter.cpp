/*
 * Opens the two sign-up forms and their two pickers and connects the caller's callbacks. All four
 * go through one template, which opens the dialog, sets its callbacks and returns it. The sign-up
 * forms also raise a stored count, which the pickers leave alone.
 */
#include "frame/GameManager.h"
#include "frame/config/GameConfigs.h"
#include "services/newsletter/DialogSubscribeNews.h"
#include "services/newsletter/DialogSubscribeNews_mParticle.h"
#include "services/newsletter/SubscribePickers.h"

namespace zarnok {
namespace {

// The member pointer says which callback of the dialog to set, so one template serves dialogs
// whose callbacks differ in type. The callback passed in must have exactly the member's type, or
// Callback cannot be deduced. If no dialog opens, the callbacks are dropped and the caller gets
// null.
template <class Dialog, class Callback>
Dialog* Open(std::string data, Callback Dialog::* result, Callback onResult, GameManager::Action onClose)
{
    auto* dialog = GameManager::OpenDialog<Dialog>(std::move(data));
    if (dialog) {
        dialog->*result = std::move(onResult);
        dialog->closeAction = std::move(onClose);
    }
    return dialog;
}

// Runs before the form is opened, so the count goes up whether or not that succeeds.
void CountShownForm()
{
    prefs::SetInt(GameConfigs::KEY_EMAIL_SUBSCRIBE_COUNT, GameManager::DialogSubscribeShownCount() + 1);
}

} // namespace

DialogSubscribeNews* GameManager::CreateSubscribeDialog(Action onSubscribeButtonClicked, Action onCloseAction)
{
    CountShownForm();
    return Open("", &DialogSubscribeNews::onSubscribe, std::move(onSubscribeButtonClicked), std::move(onCloseAction));
}

DialogSubscribeNews_mParticle* GameManager::CreateSubscribeDialog_mParticle(SignUpAction onSubscribeButtonClicked,
                                                                            Action onCloseAction)
{
    CountShownForm();
    return Open("", &DialogSubscribeNews_mParticle::onSubscribe, std::move(onSubscribeButtonClicked),
                std::move(onCloseAction));
}

DialogSubscribeSingleSelect*
GameManager::CreateDialogSubscribeSingleSelect(std::string customData, ChoiceAction onSelected, Action onCloseAction)
{
    return Open(std::move(customData), &DialogSubscribeSingleSelect::onSelected, std::move(onSelected),
                std::move(onCloseAction));
}

DialogSubscribeMultiSelect* GameManager::CreateDialogSubscribeMultiSelect(std::string customData, Action onSelected,
                                                                          Action onCloseAction)
{
    return Open(std::move(customData), &DialogSubscribeMultiSelect::onSelected, std::move(onSelected),
                std::move(onCloseAction));
}

} // namespace zarnok
