#pragma once

#include <functional>
#include <string_view>

/// The dialogs that the steps of a sign-in share. Each takes keys of the string table.
namespace zarnok::signin {

/// Gives the shared loading dialog this title, opening it if need be. It cannot be cancelled.
void ShowProgress(std::string_view titleKey);

/// Replaces the shared loading dialog by a message.
void ShowOutcome(std::string_view titleKey, std::string_view contentKey, std::function<void()> onConfirmed = {});

/// Closes the hint that a slow sign-in has brought up, if it is open.
void CloseGameCenterHint();

} // namespace zarnok::signin
