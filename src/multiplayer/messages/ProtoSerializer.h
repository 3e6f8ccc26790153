#pragma once

#include "multiplayer/messages/IngameMessages.h"
#include "multiplayer/messages/SystemMessages.h"
#include "platform/Result.h"

#include <string_view>

namespace zarnok {

/// Writes and reads the relay's messages and enumerations; any other type fails to link. Holds no state, so any thread
/// may use it.
template <class M>
struct ProtoSerializer {
    /// Fails when an enumeration field holds no member of its enumeration.
    static Result<std::string> Serialize(const M& message);

    /// Reads the whole range as one message.
    static Result<M> Deserialize(std::string_view bytes);
};

} // namespace zarnok
