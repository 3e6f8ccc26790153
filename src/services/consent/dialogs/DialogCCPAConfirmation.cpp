/*
 * Fills in the texts and keeps the open data, which becomes the start of the answer to Yes.
 */
#include "services/consent/dialogs/DialogCCPAConfirmation.h"

namespace zarnok {

void DialogCCPAConfirmation::Awake()
{
    titleText->SetText(TitleFor("LEGAL_AD_IMPROVEMENT_TITLE"));
    subTitleText->SetText(TitleFor("LEGAL_AD_IMPROVEMENT_CONFIRMATION_TITLE"));
    content->SetText(BodyFor("LEGAL_AD_IMPROVEMENT_CONFIRMATION_BODY"));
}

void DialogCCPAConfirmation::OnOpen(const std::string& data)
{
    ConsentDialog::OnOpen(data);
    _confirmData = data;
}

void DialogCCPAConfirmation::OnBtnYesPressed()
{
    // Without open data there is no leading underscore either: the answer is the plain positive
    // action.
    Answer((_confirmData.empty() ? "" : _confirmData + "_") + BUTTON_ACTION_POSITIVE_DEFAULT);
}

} // namespace zarnok
