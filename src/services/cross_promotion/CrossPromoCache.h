#pragma once

#include "platform/codec/Gif.h"

#include <span>

/// The folder "CrossPromo": a copy of the router and, in a numbered folder for each title, its GIF, a PNG for each
/// frame and the frames' delays. The functions for a title are slow, and safe on a worker thread.
namespace zarnok::promo_cache {

Result<std::string> ReadRouter();
/// Deletes everything, then keeps this router.
Status Reset(std::string_view routerText);

/// The delay file is written last, so it stands for a whole title.
bool HasTitle(int index);
Status WriteTitle(int index, std::string_view gifBytes, std::span<const gif::Frame> frames);
/// A title that cannot be read is forgotten, so that it is downloaded again.
Result<std::vector<gif::Frame>> ReadTitle(int index);

} // namespace zarnok::promo_cache
