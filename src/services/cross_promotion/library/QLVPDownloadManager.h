#pragma once

#include "platform/scene/Ref.h"
#include "platform/storage/Files.h"

#include <set>

namespace zarnok {

/// Downloads files by way of an incoming folder, which it empties when it is created.
class QLVPDownloadManager final : public Tracked {
public:
    explicit QLVPDownloadManager(files::Path incomingFolder);

    /// A file name that is already on its way is ignored, and `done` is then never called.
    /// The file at the destination is replaced only with `deleteDuplicateBeforeMoving`, and only by a good one.
    void StartDownload(const std::string& fileName, const files::Path& folder, std::string address,
                       bool deleteDuplicateBeforeMoving, std::function<void(bool)> done);
    bool HasPendingDownloads() const { return !_pending.empty(); }

private:
    bool Store(std::string_view body, const files::Path& destination, bool replace) const;

    files::Path _incomingFolder;
    std::set<std::string> _pending;
};

} // namespace zarnok
