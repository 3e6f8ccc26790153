#pragma once

#include <functional>
#include <string>
#include <string_view>

/// The dialogs that the steps of a sign-in share. Each takes keys of the string table.
namespace zarnok::signin {

/// Gives the shared loading dialog this title, opening it if need be. It cannot be cancelled.
void ShowProgress(std::string_view titleKey);

/// Replaces the shared loading dialog by a message.
void ShowOutcome(std::string_view titleKey, std::string_view contentKey, std::function<void()> onConfirmed = {});

/// Why a sign-in cannot be stored on this device, for the errno of the write that failed, in the player's words. Only a
/// full disk asks for space.
std::string NotStored(int error);

/// Tells, in place of the shared loading dialog, that a sign-in cannot be stored (`NotStored`).
void ShowNotStored(std::string_view titleKey, int error);

/// Closes the hint that a slow sign-in has brought up, if it is open.
void CloseGameCenterHint();

} // namespace zarnok::signin
