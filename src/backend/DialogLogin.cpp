/*
 * Each opening shows the Google button and hides the Game Center one.
 */
#include "backend/DialogLogin.h"

namespace zarnok {

void DialogLogin::OnOpen(const std::string& data)
{
    BaseGameDialog::OnOpen(data);
    mBtnGooglePlus->SetActive(true);
    mBtnGameCenter->SetActive(false);
}

} // namespace zarnok
