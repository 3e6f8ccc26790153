#pragma once

#include "platform/sdk/HelpDesk.h"

namespace zarnok::ZendeskConstant {

/// The preference that holds the player's display name.
inline constexpr std::string_view zendesk_username = "zendesk_username";
/// This game's value for the field "zendesk_gamename".
inline constexpr auto ZBQ2 = "Corvane_zarnok_2";

/// What goes with every request unseen. Each field's id is the setting of the field's name.
sdk::HelpDeskSession::CustomFields InvisibleCustomFields(const std::string& advertisingId);

/// A short notice that goes away by itself.
void ShowToasts(std::string_view msg);

} // namespace zarnok::ZendeskConstant
