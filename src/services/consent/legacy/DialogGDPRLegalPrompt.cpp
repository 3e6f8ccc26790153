/*
 * Accepts the consent and clears the mark for changed legal texts on OK, then closes and moves on
 * to the main menu.
 */
#include "services/consent/legacy/DialogGDPRLegalPrompt.h"

#include "frame/GameManager.h"
#include "frame/config/GameConfigs.h"
#include "frame/scenes/SceneController.h"
#include "services/consent/legacy/DialogGDPRMoreInfo.h"

namespace zarnok {

void DialogGDPRLegalPrompt::Awake()
{
    content->SetText(
        Paragraphs({"_GDPR_CONSENT_OVERAGE_1_OF_3", "_GDPR_CONSENT_OVERAGE_2_OF_3", "_GDPR_CONSENT_OVERAGE_3_OF_3"}));
}

void DialogGDPRLegalPrompt::OnButtonMoreInfoPressed()
{
    // Opening may give no dialog. If it does, its own OK button is left as the way out, not the
    // back button.
    if (auto* info = GameManager::OpenDialog<DialogGDPRMoreInfo>()) {
        info->canBeClosedByPhysicalBackBtn = false;
        info->canBeClosedIndirectly = false;
    }
}

void DialogGDPRLegalPrompt::OnButtonOKPressed()
{
    GameConfigs::SetConsentAccepted(true);
    GameConfigs::SetLegalReferenceUpdated(false);
    OnCloseClicked("");
    SceneController::instance()->ChangeScene("MainMenu");
}

} // namespace zarnok
