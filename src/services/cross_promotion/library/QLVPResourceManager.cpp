/*
 * Keeps the promotion's metadata and pictures on disk and a bounded number of decoded pictures in
 * memory. CheckImages brings the folder in line with the metadata, and Request goes through a pool
 * to the file, starting a download when the file is absent.
 */
#include "services/cross_promotion/library/QLVPResourceManager.h"

#include "platform/Log.h"

namespace zarnok {
namespace {

constexpr auto kMetaDataFile = "settings.json";

} // namespace

Sprite QLVPromoTexturePool::Request(const files::Path& file)
{
    if (const auto loaded = std::ranges::find(_entries, file, &QLVPromoRefCountedTexture::file);
        loaded != _entries.end()) {
        // The caller owes one Release for this, just as for a picture that was newly loaded.
        ++loaded->references;
        return loaded->sprite;
    }
    if (_entries.size() >= _maxSize) {
        // Only a picture that nobody shows may make room. With eight icons all in use, a ninth
        // request gets an empty sprite.
        const auto unused = std::ranges::find(_entries, 0, &QLVPromoRefCountedTexture::references);
        if (unused == _entries.end())
            return {};
        _entries.erase(unused);
    }
    const Result<std::string> bytes = files::Read(file);
    const Result<Pixels> pixels = bytes ? Pixels::Decode(*bytes) : bytes.error();
    if (!pixels)
        return {};
    _entries.push_back({file, Sprite(std::make_shared<Texture>(*pixels)), 1});
    return _entries.back().sprite;
}

void QLVPromoTexturePool::Release(const Sprite& sprite)
{
    const auto entry = std::ranges::find(_entries, sprite, &QLVPromoRefCountedTexture::sprite);
    // At zero the entry stays in memory, so a new request needs no reading until its place is
    // wanted.
    if (entry != _entries.end() && entry->references > 0)
        --entry->references;
}

QLVPResourceManager::QLVPResourceManager(files::Path localFolder, QLVPDownloadManager& downloads)
    : _localFolder(std::move(localFolder)), _downloads(downloads)
{
    if (const Status created = files::CreateFolder(_localFolder); !created)
        Warn("{}", created.error().message);
}

void QLVPResourceManager::DownloadMetaData(std::string address, std::function<void(bool)> done)
{
    // The document keeps its name while its content changes, so the old file has to be replaced.
    _downloads.StartDownload(kMetaDataFile, _localFolder, std::move(address), true, std::move(done));
}

Result<std::string> QLVPResourceManager::ReadMetaData() const
{
    return files::Read(_localFolder / kMetaDataFile);
}

void QLVPResourceManager::CheckImages(const QLVPromoMetaData& metaData, const std::function<void(bool)>& onEach)
{
    // The document lies in the same folder as the pictures, and would be deleted below if it were
    // not listed here.
    std::set<files::Path> wanted{kMetaDataFile};
    for (const QLVPromoAd& ad : metaData.allAds) {
        for (const QLVPromoTexture* texture : {&ad.IconTexture, &ad.FullScreenTexture}) {
            wanted.insert(texture->LocalFileName());
            // A picture already on disk makes no call to `onEach`, so a caller cannot count on
            // hearing from it at all.
            DownloadIfMissing(*texture, onEach);
        }
    }
    // Listed as it is deleted: from the data folder that the app locked.
    const auto names = files::List(_localFolder);
    for (const std::string& name : names ? *names : std::vector<std::string>()) {
        if (!wanted.contains(name))
            if (const Status deleted = files::Delete(_localFolder / name); !deleted)
                Warn("{}", deleted.error().message);
    }
}

Sprite QLVPResourceManager::Request(QLVPromoTexturePool& pool, const QLVPromoTexture& texture)
{
    Sprite sprite = pool.Request(_localFolder / texture.LocalFileName());
    // This does nothing for a file that exists, so an empty sprite from a full pool causes no
    // download.
    if (!sprite)
        DownloadIfMissing(texture, {});
    return sprite;
}

void QLVPResourceManager::DownloadIfMissing(const QLVPromoTexture& texture, std::function<void(bool)> done)
{
    if (const std::string name = texture.LocalFileName(); !files::IsFile(_localFolder / name))
        _downloads.StartDownload(name, _localFolder, texture.URL, false, std::move(done));
}

} // namespace zarnok
