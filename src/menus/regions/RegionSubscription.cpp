#include "menus/regions/RegionSubscription.h"

#include "backend/AccountManager.h"
#include "frame/GameManager.h"
#include "frame/device/NetworkManager.h"

namespace zarnok {

void RegionSubscription::UpdateSignUpButtonVisibility()
{
    // TODO(#5): start the customer-data service.
    _btnSignUp->SetActive(!AccountManager::IsUnderage());
}

void RegionSubscription::OnBtnSignUpPressed(const std::string&)
{
    if (!NetworkManager::IsConnect())
        GameManager::CreateNoInternetDialog("", Bind(this, &RegionSubscription::OnBtnSignUpPressed));
    // TODO(#5): the form.
}

} // namespace zarnok
