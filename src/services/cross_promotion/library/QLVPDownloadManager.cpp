/*
 * Fetches files over HTTP and puts them in place in two steps: the body is written to the incoming
 * folder, then moved to its destination. A set of file names marks what is under way.
 */
#include "services/cross_promotion/library/QLVPDownloadManager.h"

#include "platform/Log.h"
#include "platform/net/Http.h"

namespace zarnok {

QLVPDownloadManager::QLVPDownloadManager(files::Path incomingFolder) : _incomingFolder(std::move(incomingFolder))
{
    if (!files::Delete(_incomingFolder) || !files::CreateFolder(_incomingFolder))
        Warn("cannot empty {}", _incomingFolder.string());
}

void QLVPDownloadManager::StartDownload(const std::string& fileName, const files::Path& folder, std::string address,
                                        bool deleteDuplicateBeforeMoving, std::function<void(bool)> done)
{
    // Only the name counts, not the folder, since two downloads of one name would also share one
    // incoming file.
    if (!_pending.insert(fileName).second)
        return;
    http::Send(this, http::Get(std::move(address)), [=, this](const http::Response& response) {
        const bool stored = response && Store(response.body, folder / fileName, deleteDuplicateBeforeMoving);
        // Removed before the callback, so that `done` can ask HasPendingDownloads without counting
        // its own file.
        _pending.erase(fileName);
        if (done)
            done(stored);
    });
}

bool QLVPDownloadManager::Store(std::string_view body, const files::Path& destination, bool replace) const
{
    // The service reports its errors as short bodies with a good status.
    constexpr std::size_t kLongestServerMessage = 1024;
    // A body of 1024 bytes is refused, one of 1025 is kept.
    if (body.size() <= kLongestServerMessage || (!replace && files::IsFile(destination)))
        return false;
    const files::Path incoming = _incomingFolder / destination.filename();
    return files::Replace(incoming, body).Done() && files::Move(incoming, destination).Done();
}

} // namespace zarnok
