/*
 * Fills in the title and a body into which the game's name is formatted; the buttons answer by
 * themselves.
 */
#include "services/consent/legacy/DialogAdvertisingConsent.h"

#include "frame/config/GameConfigs.h"
#include "platform/codec/Strings.h"

namespace zarnok {

void DialogAdvertisingConsent::Awake()
{
    titleText->SetText(TitleFor("LEGAL_AD_IMPROVEMENT_TITLE"));
    content->SetText(strings::Format(BodyFor("LEGAL_AD_IMPROVEMENT_BODY"), GameConfigs::gameName));
}

} // namespace zarnok
