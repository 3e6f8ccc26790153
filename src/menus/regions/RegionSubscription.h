#pragma once

#include "platform/scene/Component.h"

namespace zarnok {

/// The newsletter button and the sign-up behind it.
class RegionSubscription final : public Component {
public:
    explicit RegionSubscription(Ref<Object> btnSignUp) : _btnSignUp(std::move(btnSignUp)) {}

    /// For a player who may sign up, this also starts the customer-data service.
    void UpdateSignUpButtonVisibility();
    void OnBtnSignUpPressed(const std::string& data = {});

private:
    Ref<Object> _btnSignUp;
};

} // namespace zarnok
