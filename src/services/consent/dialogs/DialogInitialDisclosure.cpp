/*
 * Joins two localized texts with a blank line into the paragraph that the layout has made ready
 * before `Awake`.
 */
#include "services/consent/dialogs/DialogInitialDisclosure.h"

#include "frame/localization/CorvaneLocalizationMng.h"

namespace zarnok {

void DialogInitialDisclosure::Awake()
{
    content->SetText(CorvaneLocalizationMng::GetDirectString("LEGAL_DISCLOSURE_BODY_CATALOGUE_UPDATE") + "\n\n" +
                     CorvaneLocalizationMng::GetDirectString("LEGAL_DISCLOSURE_SEE_BELOW_FOR_LEGALS"));
}

} // namespace zarnok
