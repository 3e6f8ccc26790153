/*
 * Keeps the open data in `OnOpen`, and on a click closes the dialog before handing that data to
 * `confirmAction`.
 */
#include "frame/dialogs/DialogConfirmation.h"

#include "frame/GameManager.h"
#include "platform/codec/Strings.h"

namespace zarnok {

void DialogConfirmation::OnLoaded(const std::string& data)
{
    // A substring is enough, so the marker may stand among other data.
    if (strings::Contains(data, "no_ok_button"))
        btnOK->SetActive(false);
}

void DialogConfirmation::OnOpen(const std::string& data)
{
    BaseGameDialog::OnOpen(data);
    confirmData = data;
}

void DialogConfirmation::OnButtonClicked()
{
    GameManager::PlaySfx(SFX_ID::SELECT);
    OnCloseClicked(NO_SFX);
    if (confirmAction)
        confirmAction(confirmData);
}

} // namespace zarnok
