#pragma once

#include "platform/graphics/Sprite.h"
#include "services/cross_promotion/library/QLVPDownloadManager.h"
#include "services/cross_promotion/library/QLVPromoMetaData.h"

namespace zarnok {

/// Keeps at most so many pictures in memory, and counts who is showing each.
class QLVPromoTexturePool {
public:
    explicit QLVPromoTexturePool(std::size_t maxSize) : _maxSize(maxSize) {}

    /// No sprite when the file cannot be read, or the pool is full of pictures in use.
    Sprite Request(const files::Path& file);
    void Release(const Sprite& sprite);

private:
    struct QLVPromoRefCountedTexture {
        files::Path file;
        Sprite sprite;
        int references = 0;
    };

    std::size_t _maxSize;
    std::vector<QLVPromoRefCountedTexture> _entries;
};

/// The local folder: the metadata document and the pictures that it names.
class QLVPResourceManager {
public:
    QLVPResourceManager(files::Path localFolder, QLVPDownloadManager& downloads);

    void DownloadMetaData(std::string address, std::function<void(bool)> done);
    Result<std::string> ReadMetaData() const;
    /// Deletes the pictures that no ad names and downloads the missing ones, calling `onEach` after each.
    void CheckImages(const QLVPromoMetaData& metaData, const std::function<void(bool)>& onEach);

    /// A picture that is not on disk gives no sprite, and is downloaded for the next time.
    Sprite Request(QLVPromoTexturePool& pool, const QLVPromoTexture& texture);

    QLVPromoTexturePool iconPool{8};
    QLVPromoTexturePool mainImagePool{3};

private:
    void DownloadIfMissing(const QLVPromoTexture& texture, std::function<void(bool)> done);

    files::Path _localFolder;
    QLVPDownloadManager& _downloads;
};

} // namespace zarnok
