#include "saves/flows/DataGameFlow.h"

#include "backend/AccountManager.h"
#include "backend/ServicesManager.h"
#include "frame/GameManager.h"
#include "frame/localization/MyLocalizationManager.h"
#include "platform/codec/Strings.h"

namespace zarnok {

void DataGameFlow::OnCompleteFlow(bool succeeded) const
{
    if (_cbOnComplete)
        _cbOnComplete(succeeded);
}

int DataGameFlow::Slot() const
{
    return GameSave::SlotOfCurrentGame(_curSlotIndex);
}

void DataGameFlow::CheckAccount(std::function<void()> next)
{
    if (AccountManager::IsUnderage())
        return next();
    ServicesManager* services = ServicesManager::instance();
    if (!AccountManager::IsAuthenticated())
        return services->ShowRequiredSignIn();

    ServicesManager::isAccessTokenValid(Guard([services, next = std::move(next)](bool valid) {
        if (valid)
            next();
        else
            services->SignIn(Bind(services, &ServicesManager::SelfSignInCallBack), true);
    }));
}

void DataGameFlow::ConfirmOverwrite(std::function<void()> next)
{
    if (!AccountManager::instance()->IsSlotTaken(Slot()))
        return next();

    Dialog2Buttons* question = GameManager::CreateYesNoDialog(
        json::Write({{"slot", std::to_string(_curSlotIndex)}}), LoadKey("_DIALOG_TITLE_SAVE_CONFIRMATION"),
        strings::Format(LoadKey("_DIALOG_CONTENT_SAVE_CONFIRMATION"), _curSlotIndex + 1),
        LoadKey("_DIALOG_BUTTON_SAVE"), LoadKey("_DIALOG_BUTTON_CANCEL"),
        Guard([next = std::move(next)](const std::string&) { next(); }));
    if (question)
        question->forceCloseAllDialogsWhenClose = false;
}

} // namespace zarnok
