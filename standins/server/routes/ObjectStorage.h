#pragma once

#include "standins/server/Server.h"

/// Files kept under keys. Storage knows no players: whoever holds a signed form or link may use it, for that one key,
/// until it expires.
namespace zarnok::server::storage {

void Put(Database& db, std::string_view key, std::string_view bytes);
std::optional<std::string> Get(Database& db, std::string_view key);
void Remove(Database& db, std::string_view key);

std::string DownloadUrl(Server& server, std::string_view key);
/// "actionUrl", and the fields to post there in front of the part "file".
Json UploadForm(Server& server, std::string_view key);

} // namespace zarnok::server::storage
