#pragma once

#include "standins/server/Database.h"

#include <optional>
#include <string>
#include <string_view>

namespace zarnok::server {

/// The game-services user to whom an auth code was given. A code works once.
std::optional<std::string> RedeemAuthCode(Database& db, std::string_view code);

} // namespace zarnok::server
