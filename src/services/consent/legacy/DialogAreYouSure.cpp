/*
 * Makes two toggles act as one choice, with interest-based ads chosen at first.
 */
#include "services/consent/legacy/DialogAreYouSure.h"

#include "frame/GameManager.h"

namespace zarnok {

void DialogAreYouSure::Awake()
{
    titleText->SetText(TitleFor("LEGAL_AD_TYPE_SELECTION_TITLE"));
    content->SetText(BodyFor("LEGAL_AD_TYPE_SELECTION_BODY"));
    toggleInterestBased->SetOnWithoutNotify(true);
    // The new value is ignored: a click on the chosen toggle would switch it off, and `Choose`
    // switches it on again.
    toggleGeneric->onValueChanged.Add(this, [this](bool) { Choose(true); });
    toggleInterestBased->onValueChanged.Add(this, [this](bool) { Choose(false); });
}

void DialogAreYouSure::Choose(bool generic)
{
    // Notifying here would call `Choose` again from within itself.
    toggleGeneric->SetOnWithoutNotify(generic);
    toggleInterestBased->SetOnWithoutNotify(!generic);
    GameManager::PlaySfx(SFX_ID::SELECT);
}

void DialogAreYouSure::OnBtnSubmitPressed()
{
    Answer(toggleGeneric->IsOn() ? BUTTON_ACTION_POSITIVE_OPTIONAL : BUTTON_ACTION_POSITIVE_DEFAULT);
}

} // namespace zarnok
