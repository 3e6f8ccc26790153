#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zarnok::proto {

/// A `bytes` field. Unlike a string, it is written even when empty, and repeats on the wire are joined.
using Bytes = std::optional<std::vector<uint8_t>>;

/// Base of every message. A message lists its fields once, in number order, in
/// `static void Fields(auto& self, auto& field)`; `ProtoSerializer` reads and writes from that list.
struct Message {
    /// Fields of other numbers as they stood on the wire; written back after the declared ones.
    std::string unknownFields;
};

/// Marks a field that is written even when it holds its default.
struct Required {};

} // namespace zarnok::proto
