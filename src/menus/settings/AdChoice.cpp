/*
 * Leads the player from the ad and tracking choice, through a confirmation in some cases, to
 * storing it and the restart notice. Each step is the close action of the dialog before it and
 * gets that dialog's answer as a string. The object is copied into each action, so the chain does
 * not depend on the AdChoice it began with, which may be a temporary.
 */
#include "menus/settings/AdChoice.h"

#include "backend/AccountManager.h"
#include "frame/GameManager.h"
#include "frame/localization/MyLocalizationManager.h"
#include "services/consent/ConsentChoice.h"
#include "services/consent/dialogs/DialogCCPAConfirmation.h"
#include "services/consent/dialogs/DialogCustomizeData.h"

namespace zarnok {
namespace {

using enum GameConfigs::TYPE_AGE;
using enum GameConfigs::TYPE_COUNTRY_INDEX;

bool IsPlayer(GameConfigs::TYPE_COUNTRY_INDEX region, GameConfigs::TYPE_AGE age)
{
    return GameConfigs::SavedCountryType() == region && AccountManager::AgeType() == age;
}

/// The dialog closes only through its own buttons.
template <class Dialog>
void Ask(const std::string& data, BaseGameDialog::Action onAnswer)
{
    if (auto* dialog = GameManager::OpenDialog<Dialog>(data)) {
        dialog->canBeClosedIndirectly = dialog->canBeClosedByPhysicalBackBtn = false;
        dialog->closeAction = std::move(onAnswer);
    }
}

} // namespace

bool AdChoice::IsOffered()
{
    // A midage player, for example, gets the choice under ccpa but not under gdpr.
    return IsPlayer(gdpr, overage) || IsPlayer(ccpa, midage) || IsPlayer(ccpa, overage);
}

void AdChoice::ShowAdvertisingConsent() const
{
    const auto next = IsPlayer(ccpa, midage) ? &AdChoice::ShowConfirmation : &AdChoice::ShowRestart;
    Ask<DialogCustomizeData>(origin, std::bind_front(next, *this));
}

void AdChoice::ShowConfirmation(const std::string& data) const
{
    const auto choice = ConsentChoice::Parse(data);
    // Either option being set is enough to ask for confirmation. An answer with neither set, or
    // one that cannot be parsed, goes straight to ShowRestart.
    if (choice && (choice->interestBasedAds || choice->tracking))
        Ask<DialogCCPAConfirmation>(data, std::bind_front(&AdChoice::ShowRestart, *this));
    else
        ShowRestart(data);
}

void AdChoice::ShowRestart(const std::string& data) const
{
    // Tested before the parse, so that going back reopens the choice and is not dropped as an
    // unreadable answer.
    if (data == BaseGameDialog::BUTTON_ACTION_BACK)
        return ShowAdvertisingConsent();
    const auto choice = ConsentChoice::Parse(data);
    // An unchanged choice ends here: nothing is stored, and the player is not told to restart.
    if (!choice || choice == ConsentChoice::Stored())
        return;

    // The notice says the choice applies at the next start, which it would not.
    if (!choice->Store([] { GameConfigs::SetConsentUpdated(true); })) {
        GameManager::CreateNotStoredDialog();
        return;
    }
    const std::string text = LoadKey("LEGAL_AD_SETTING_PREFERENCE_CHANGE");
    if (auto* notice = GameManager::CreateConfirmationDialogNoButton("", noticeTitle, text))
        notice->SetHeaderVisibility(!noticeTitle.empty());
}

} // namespace zarnok
