/*
 * Shows the stored choice on two toggles and, on Next, compares it with what they say now. The
 * result goes out only as the answer's text.
 */
#include "services/consent/dialogs/DialogCustomizeData.h"

#include "frame/GameManager.h"
#include "frame/localization/CorvaneLocalizationMng.h"
#include "services/ads/AdsManager.h"
#include "services/consent/ConsentChoice.h"

namespace zarnok {

void DialogCustomizeData::Awake()
{
    content->SetText(CorvaneLocalizationMng::GetDirectString("LEGAL_CONSENT_BODY_OVERAGE_GDPR") + "\n\n" +
                     CorvaneLocalizationMng::GetDirectString("LEGAL_CONSENT_BODY_OVERAGE_GDPR_2"));
    const auto stored = ConsentChoice::Stored();
    tgAds->SetOnWithoutNotify(stored.interestBasedAds);
    tgData->SetOnWithoutNotify(stored.tracking);
    // The sound is attached after the stored values are shown, so opening the dialog is silent.
    for (const auto& toggle : {tgAds, tgData})
        toggle->onValueChanged.Add(this, [](bool) { GameManager::PlaySfx(SFX_ID::SELECT); });
}

void DialogCustomizeData::OnOpen(const std::string& data)
{
    ConsentDialog::OnOpen(data);
    _data = data;
}

void DialogCustomizeData::OnBtnNextPressed()
{
    const ConsentChoice choice{.interestBasedAds = tgAds->IsOn(), .tracking = tgData->IsOn()};
    const auto stored = ConsentChoice::Stored();
    // A change of tracking alone leaves the ads running, yet still makes the answer end in the
    // open data.
    if (choice.interestBasedAds != stored.interestBasedAds)
        AdsManager::ReInit();
    GameManager::PlaySfx(SFX_ID::SELECT);
    // The sound has just been played, so the answer brings none.
    Answer(choice.ToText(choice == stored ? "next" : _data), NO_SFX);
}

} // namespace zarnok
