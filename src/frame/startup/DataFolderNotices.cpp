/*
 * Words the notices about a data folder that is in use, unusable, unguarded or not writable.
 * WhyNotStarting covers the outcomes that stop the app, and Limits those it can run with. Each
 * notice pairs a title and text for the player, worded through the lookup, with an English line
 * for the error stream that is put together here.
 */
#include "frame/startup/DataFolderNotices.h"

#include "platform/codec/Strings.h"
#include "platform/device/Device.h"
#include "platform/device/Environment.h"

#include <fmt/format.h>

#include <cerrno>
#include <cstring>

namespace zarnok::datafolder {
namespace {

using Outcome = files::FolderLock::Outcome;

std::string Fill(std::string text, std::string_view first, std::string_view second = {})
{
    // Fill("{0}: {1}", "/data", "full") gives "/data: full". Without a second value, {1} is
    // replaced by nothing.
    return strings::ReplaceAll(strings::ReplaceAll(std::move(text), "{0}", first), "{1}", second);
}

std::string Folder()
{
    return Environment::Current().dataFolder.string();
}

} // namespace

// Those that a player can act on have words of their own.
std::string Reason(int error, Lookup lookup)
{
    switch (error) {
    case ENOTDIR:
        return lookup("_DATA_FOLDER_REASON_NOT_A_FOLDER");
    case EACCES:
    case EPERM:
        return lookup("_DATA_FOLDER_REASON_DENIED");
    case EROFS:
        return lookup("_DATA_FOLDER_REASON_READ_ONLY");
    case ENOSPC:
    case EDQUOT:
        return lookup("_DATA_FOLDER_REASON_FULL");
    case EIO:
        return lookup("_DATA_FOLDER_REASON_DISK");
    default:
        // A code without words of its own, such as EBUSY, is described by the system's text, set
        // into a general sentence.
        return Fill(lookup("_DATA_FOLDER_REASON_OTHER"), std::strerror(error));
    }
}

std::optional<Notice> WhyNotStarting(const files::FolderLock& lock, Lookup lookup)
{
    const std::string& product = device::App().productName;
    switch (lock.outcome) {
    case Outcome::InUse:
        return Notice{
            .title = Fill(lookup("_DATA_FOLDER_IN_USE_TITLE"), product),
            .text = Fill(lookup("_DATA_FOLDER_IN_USE_BODY"), Folder()),
            .line = fmt::format("the data folder {} is in use by another copy of {}; ZARNOK_DATA_DIR gives a second "
                                "window a folder of its own",
                                Folder(), product),
        };
    // For EACCES the player reads the _DATA_FOLDER_REASON_DENIED text, while the line carries
    // strerror's wording of the same code.
    case Outcome::Unusable:
        return Notice{
            .title = Fill(lookup("_DATA_FOLDER_UNUSABLE_TITLE"), product),
            .text = Fill(lookup("_DATA_FOLDER_UNUSABLE_BODY"), Folder(), Reason(lock.error, lookup)),
            .line = fmt::format("cannot use the data folder {}: {}; ZARNOK_DATA_DIR names another", Folder(),
                                std::strerror(lock.error)),
        };
    // Neither outcome stops the app; an unguarded folder is reported by Limits instead.
    case Outcome::Held:
    case Outcome::Unguarded:
        return std::nullopt;
    }
    return std::nullopt;
}

std::vector<Notice> Limits(const files::FolderLock& lock, Lookup lookup)
{
    std::vector<Notice> notices;
    // When both conditions hold, the notice about the missing lock comes first and the one about
    // saving second. With neither, the list stays empty.
    if (lock.outcome == Outcome::Unguarded)
        notices.push_back({
            .title = lookup("_DATA_FOLDER_UNGUARDED_TITLE"),
            .text = Fill(lookup("_DATA_FOLDER_UNGUARDED_BODY"), Folder()),
            .line = fmt::format("the data folder {} cannot be locked ({}), so nothing keeps a second copy off it",
                                Folder(), std::strerror(lock.error)),
        });
    if (lock.MayBeUsed() && lock.writeError != 0)
        notices.push_back(NothingKept(lock.writeError, lookup));
    return notices;
}

// It takes a bare errno and not the lock, so a write error can be worded without a FolderLock at
// hand.
Notice NothingKept(int error, Lookup lookup)
{
    return {
        .title = lookup("_DATA_FOLDER_READ_ONLY_TITLE"),
        .text = Fill(lookup("_DATA_FOLDER_READ_ONLY_BODY"), Folder(), Reason(error, lookup)),
        .line = fmt::format("nothing can be saved in the data folder {}: {}", Folder(), std::strerror(error)),
    };
}

} // namespace zarnok::datafolder
