#pragma once

#include <functional>

namespace zarnok {

/// True when online. Otherwise opens the no-internet dialog, whose try-again button runs `retry`.
bool IsOnlineElseOfferRetry(std::function<void()> retry);
/// The same for what also needs an account. `data` picks the dialog's text.
bool IsOnlineElseOfferSignInRetry(std::function<void()> retry, std::string data = {});

} // namespace zarnok
