#pragma once

#include "platform/scene/Routine.h"

#include <functional>
#include <string>
#include <vector>

/// Finding out whether the network really answers.
namespace zarnok::probe {

/// Resolvers of a nearby provider: the setting "localDns".
std::vector<std::string> LocalDns();
/// Public resolvers: the setting "globalDns".
std::vector<std::string> GlobalDns();

/// Pings all the addresses at once. True as soon as one answers; false after `timeout` seconds, or at once offline.
Task<bool> AnyAnswers(std::vector<std::string> addresses, float timeout);
/// Does so with every local and global resolver and hands the answer to `action`.
Routine CheckConnection(std::function<void(bool)> action, float timeout);

} // namespace zarnok::probe
