/*
 * Declares the in-game messages as plain structs whose Fields lists give the wire numbers that
 * ProtoSerializer uses for both writing and reading.
 */
#pragma once

#include "multiplayer/messages/ProtoMessage.h"

// Mirrors docs/protocol/msg_ingame.proto.
namespace zarnok::proto {
inline namespace msg_ingame {

enum class IngameResultCode { JOIN_SUCCESS = 1 };

// ProtoSerializer checks values against this when writing and when reading, so a new enumerator
// must be added here too or it is refused.
constexpr bool IsMember(IngameResultCode code)
{
    return code == IngameResultCode::JOIN_SUCCESS;
}

struct MessageFrameStart : Message {
    int32_t frame = 0;
    Bytes state;

    static void Fields(auto& self, auto& field)
    {
        field(1, self.frame);
        field(2, self.state);
    }
};

struct FrameInfo : Message {
    int32_t status = 0;
    Bytes input1;
    Bytes input2;

    static void Fields(auto& self, auto& field)
    {
        field(1, self.status);
        field(2, self.input1);
        field(3, self.input2);
    }
};

struct MessageInput : Message {
    Bytes input;

    static void Fields(auto& self, auto& field) { field(1, self.input); }
};

} // namespace msg_ingame
} // namespace zarnok::proto
