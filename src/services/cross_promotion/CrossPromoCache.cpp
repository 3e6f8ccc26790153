/*
 * Keeps promoted titles on disk as a router text and a numbered folder for each title. Writing
 * stores the GIF, then the frames, then the delays, and reading goes the other way: the delays
 * tell how many frames to load. A new router starts with an empty folder, so titles of two routers
 * do not mix.
 */
#include "services/cross_promotion/CrossPromoCache.h"

#include "platform/codec/Strings.h"
#include "platform/storage/Files.h"

namespace zarnok::promo_cache {
namespace {

files::Path Folder()
{
    return files::DataFolder() / "CrossPromo";
}

files::Path RouterFile()
{
    return Folder() / "RouterMeta.json";
}

files::Path TitleFile(int index, std::string_view suffix)
{
    // Title 3 has its delays in "CrossPromo/3/CrossPromo_delay.txt" and its first frame in
    // "CrossPromo/3/CrossPromo_0.png".
    return Folder() / fmt::format("{}/CrossPromo{}", index, suffix);
}

files::Path DelayFile(int index)
{
    return TitleFile(index, "_delay.txt");
}

files::Path FrameFile(int index, std::size_t frame)
{
    return TitleFile(index, fmt::format("_{}.png", frame));
}

Result<std::vector<gif::Frame>> ReadFrames(int index)
{
    const Result<std::string> delays = files::Read(DelayFile(index));
    if (!delays)
        return delays.error();
    std::vector<gif::Frame> frames;
    // Earlier versions wrote the delays with the decimal mark of the user's language.
    for (const std::string& piece : strings::Split(strings::ReplaceAll(*delays, ",", "."), '-')) {
        // "0.1-0.05" stands for two frames, and the number of frames read so far names the next
        // PNG.
        const std::optional<double> delay = strings::ParseDouble(piece);
        const Result<std::string> png = files::Read(FrameFile(index, frames.size()));
        Result<Pixels> picture = png ? Pixels::Decode(*png) : png.error();
        // One bad frame rejects the whole title, so no animation with gaps gets out.
        if (!delay || !picture)
            return Error{fmt::format("frame {} of cached title {} is damaged", frames.size(), index)};
        frames.push_back({std::move(*picture), static_cast<float>(*delay)});
    }
    return frames;
}

} // namespace

Result<std::string> ReadRouter()
{
    return files::Read(RouterFile());
}

Status Reset(std::string_view routerText)
{
    // If the old folder cannot be deleted, the new router is not written beside its titles.
    if (Status deleted = files::Delete(Folder()); !deleted)
        return deleted;
    return files::Replace(RouterFile(), routerText).Stands();
}

bool HasTitle(int index)
{
    return files::IsFile(DelayFile(index));
}

Status WriteTitle(int index, std::string_view gifBytes, std::span<const gif::Frame> frames)
{
    if (Status written = files::Replace(TitleFile(index, ".bytes"), gifBytes).Stands(); !written)
        return written;
    std::vector<float> delays;
    for (const gif::Frame& frame : frames) {
        const Result<std::string> png = frame.picture.EncodePng();
        // An error returns before the delays are written, so a half-written new title does not
        // pass for a whole one.
        if (Status written = png ? files::Replace(FrameFile(index, delays.size()), *png).Stands() : png.error();
            !written)
            return written;
        delays.push_back(frame.delay);
    }
    return files::Replace(DelayFile(index), fmt::format("{}", fmt::join(delays, "-"))).Stands();
}

Result<std::vector<gif::Frame>> ReadTitle(int index)
{
    Result<std::vector<gif::Frame>> frames = ReadFrames(index);
    if (frames)
        return frames;
    // Deleting the delays is enough for `HasTitle` to deny the title; the other files are replaced
    // when it is written again.
    const Status forgotten = files::Delete(DelayFile(index));
    return forgotten ? frames.error() : forgotten.error();
}

} // namespace zarnok::promo_cache
