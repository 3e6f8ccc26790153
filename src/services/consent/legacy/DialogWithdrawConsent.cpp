/*
 * Chooses its texts by whether the player is underage, and on Yes takes the consent back, both in
 * the settings and from the ads.
 */
#include "services/consent/legacy/DialogWithdrawConsent.h"

#include "backend/AccountManager.h"
#include "frame/GameManager.h"
#include "frame/config/GameConfigs.h"
#include "frame/localization/MyLocalizationManager.h"
#include "platform/codec/Strings.h"
#include "services/ads/AdsManager.h"

namespace zarnok {

void DialogWithdrawConsent::Awake()
{
    content->SetText(AccountManager::IsUnderage()
                         ? Paragraphs({"_GDPR_WITHDRAW_UNDERAGE_1_OF_2", "_GDPR_WITHDRAW_UNDERAGE_2_OF_2"})
                         : Paragraphs({"_GDPR_WITHDRAW_OVERAGE_1_OF_2", "_GDPR_WITHDRAW_OVERAGE_2_OF_2"}));
}

void DialogWithdrawConsent::OnBtnYesPressed()
{
    GameConfigs::SetConsentAccepted(false);
    // Saved at once, since the player is about to end the app and the withdrawal must outlast it.
    prefs::Save();
    AdsManager::SetConsent(false);
    const auto* note =
        AccountManager::IsUnderage() ? "_GDPR_WITHDRAW_RESULT_UNDERAGE" : "_GDPR_WITHDRAW_RESULT_OVERAGE";
    // The note opens over this dialog, which is not closed here.
    GameManager::CreateConfirmationDialog("no_ok_button", strings::ToUpper(LoadKey("_GDPR_WITHDRAW_TITLE")),
                                          LoadKey(note));
}

} // namespace zarnok
