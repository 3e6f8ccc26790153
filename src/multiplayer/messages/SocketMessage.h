#pragma once

#include "multiplayer/messages/ProtoSerializer.h"

namespace zarnok {

struct MessageGroup {
    static constexpr int INGAME = 0;
    static constexpr int SYSTEM = 1;
};

/// One frame of the relay connection. On the wire: a varint length, a header byte and the body.
struct SocketMessage {
    static constexpr int COMPRESS_MASK_FLAG = 0x80;
    static constexpr int GROUP_MASK_FLAG = 0x60;
    static constexpr int COMMAND_MASK_FLAG = 0x1F;
    /// From this size a body may arrive compressed. The client compresses nothing.
    static constexpr size_t COMPRESS_THRESHOLE = 6144;
    /// The largest body a gzip stream may unpack to; a machine state is a thirtieth of it.
    static constexpr size_t kMaxUnpackedSize = 4 << 20;

    int groupId = 0;
    int command = 0;
    std::optional<std::string> buffer; ///< The body, already decompressed.

    static std::string ToArray(int groupId, int command) { return Frame(groupId, command, std::nullopt); }

    template <class M>
    static Result<std::string> ToArray(int groupId, int command, const M& data)
    {
        const auto body = ProtoSerializer<M>::Serialize(data);
        if (!body)
            return body.error();
        return Frame(groupId, command, *body);
    }

    static SocketMessage decode(uint8_t flag);
    static Result<SocketMessage> decode(uint8_t flag, std::string_view buffer);
    static void writeRawVarint32(std::string& stream, uint32_t value);
    static Result<std::string> Decompress(std::string_view data);

private:
    static std::string Frame(int groupId, int command, std::optional<std::string_view> body);
};

} // namespace zarnok
