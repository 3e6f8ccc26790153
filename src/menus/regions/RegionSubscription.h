#pragma once

#include "platform/scene/Component.h"

namespace zarnok {

class BaseGameDialog;

/// The newsletter button and the sign-up behind it.
class RegionSubscription final : public Component {
public:
    explicit RegionSubscription(Ref<Object> btnSignUp) : _btnSignUp(std::move(btnSignUp)) {}

    /// For a player who may sign up, this also starts the customer-data service.
    void UpdateSignUpButtonVisibility();
    void OnBtnSignUpPressed(const std::string& data = {});

    /// The older sign-up, which nothing calls: it only checks the address against the mailing list.
    void OnSubscribe(const std::string& email);
    Ref<BaseGameDialog> dialogSubscribe;

private:
    void OnSubscribe_mParticle(const std::string& email, const std::string& dob, const std::string& country,
                               const std::string& prefferedPlatforms, const std::string& language);

    Ref<Object> _btnSignUp;
    Ref<BaseGameDialog> dialogSubscribe_mParticle;
};

} // namespace zarnok
