/*
 * Brings the slots of `SaveManager` and the cells of the cloud into step. A sync fetches the cell
 * list, pairs cells with slots by position, and starts coroutines that upload, download or leave
 * each pair alone, while the calling routine waits for a shared table of results. Saving to the
 * cloud writes the slot first and then takes the same upload path. Each transfer that succeeds
 * records the backend's date, and the next sync decides by comparing against it.
 */
#include "saves/legacy/CloudSaveManager.h"

#include "backend/CorvaneSDK.h"
#include "backend/Records.h"
#include "frame/GameManager.h"
#include "platform/net/Http.h"
#include "platform/scene/MainThread.h"
#include "platform/storage/Prefs.h"
#include "saves/cloud/AnswerOf.h"
#include "saves/cloud/CellUpload.h"
#include "saves/legacy/Compressor.h"
#include "saves/legacy/SavePaths.h"

#include <algorithm>

namespace zarnok {
namespace {

constexpr std::string_view cloud_save_upload_date = "cloud_save_upload_date";
constexpr double kWaitLimitSeconds = 5;

template <class Callback, class... Args>
void Tell(const Callback& callback, Args... args)
{
    if (callback)
        callback(args...);
}

// A wait of zero seconds only polls. The workers start with `std::launch::async`, so their status
// is never `deferred` and does turn `ready` in the end.
bool IsReady(const std::shared_future<Status>& worker)
{
    return worker.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

auto FetchCells()
{
    return AnswerOf<std::vector<CloudCellDataResult>>(
        [](auto succeed, auto failed) { CorvaneSDK::instance()->GetGameCellList(succeed, failed); });
}

} // namespace

void CloudSaveManager::Awake()
{
    CorvaneMonoSingleton::Awake();
    _slotToUpdateDate = SaveManager::ReadSlotTexts(cloud_save_upload_date);
}

int CloudSaveManager::SyncSaves(std::function<void()> onSuccess, OnError onFail)
{
    // A slot whose file has gone must count as empty before the sync looks at it, or `SyncSlot`
    // would try to upload a missing file.
    SaveManager::instance()->CheckSlots();
    if (!CorvaneSDK::instance()->IsAuthenticated()) {
        Tell(onFail, CloudSaveError::SDK_NOT_AUTHENTICATED);
        return kNotSignedIn;
    }
    StartRoutine(Synchronise(std::move(onSuccess), std::move(onFail)));
    return kListRequested;
}

Routine CloudSaveManager::Synchronise(std::function<void()> onSuccess, OnError onFail)
{
    auto cells = co_await FetchCells();
    if (!cells)
        co_return Tell(onFail, CloudSaveError::CANT_GET_CELL_LIST);
    SaveManager& slots = *SaveManager::instance();
    if (cells->empty() && slots.NumberOfSaves() == 0)
        co_return Tell(onSuccess);

    // The list gives the i-th cell to the i-th slot, and lists cells in the order in which they were made. So the
    // slots that need a new cell make it one after the other, or a later slot's cell could come first; every other
    // slot travels at once.
    cells->resize(SaveManager::kSlots);
    // The table is shared because this routine may end at the deadline while transfers still write
    // to it. All entries start as false, and a failed transfer leaves its entry false as well.
    const auto done = std::make_shared<Done>();
    std::vector<SlotCell> newCells;
    for (int slot = 0; slot < SaveManager::kSlots; ++slot) {
        SlotCell job{slot, std::move((*cells)[slot])};
        // For example, with one cell in the list and files in slots 0, 1 and 2, slot 0 starts by
        // itself, while slots 1 and 2 wait in `newCells` and make their cells in that order. A
        // slot with neither cell nor file also starts by itself and is done at once.
        if (job.second._id.empty() && !slots.SlotFilePaths()[slot].empty())
            newCells.push_back(std::move(job));
        else
            StartRoutine(SyncInTurn({std::move(job)}, done));
    }
    if (!newCells.empty())
        StartRoutine(SyncInTurn(std::move(newCells), done));
    slots.SaveFilePathToPref();

    const double deadline = Clock::Now() + kWaitLimitSeconds;
    const auto allDone = [done] { return std::ranges::all_of(*done, std::identity()); };
    co_await Until([&] { return allDone() || Clock::Now() > deadline; });
    if (allDone())
        Tell(onSuccess);
    else
        Tell(onFail, CloudSaveError::DOWNLOAD_TIMEOUT);
}

Routine CloudSaveManager::SyncInTurn(std::vector<SlotCell> slots, std::shared_ptr<Done> done)
{
    for (auto& [slot, cell] : slots)
        (*done)[slot] = co_await SyncSlot(slot, std::move(cell));
}

Task<bool> CloudSaveManager::SyncSlot(int slot, CloudCellDataResult cell)
{
    // `Upload` reads the id from here, so it is set first. An empty id makes the SDK create a
    // cell.
    _slotToCellId[slot] = cell._id;
    const bool isLocal = !SaveManager::instance()->SlotFilePaths()[slot].empty();
    // A cell without a file has nothing to download, so an empty slot is already in step and a
    // filled one is uploaded.
    if (cell.fileUrl.empty())
        co_return !isLocal || co_await Upload(slot);

    const auto cloudTime = ParseBackendDate(cell.datePlayUpdate);
    if (!cloudTime)
        co_return false;
    // A slot without a file or a readable date has no time to compare, and takes the cloud copy.
    // Otherwise, a cloud time of 12:00 against a slot time of 11:00 downloads, against 13:00
    // uploads, and against 12:00 moves nothing.
    const auto slotTime = isLocal ? ParseBackendDate(_slotToUpdateDate[slot]) : std::nullopt;
    if (!slotTime || *cloudTime > *slotTime)
        co_return co_await Download(slot, std::move(cell));
    co_return *cloudTime == *slotTime || co_await Upload(slot);
}

void CloudSaveManager::SaveToCloud(int slot, SaveStateCompleted onSuccess, OnError onErrorDisplayMessage)
{
    StartRoutine(SaveAndUpload(slot, std::move(onSuccess), std::move(onErrorDisplayMessage)));
}

// The list is fetched only to learn whether it can be had, and its contents are dropped. `Upload`
// uses the cell id remembered from a sync or an earlier upload, and does not run when the local
// save fails.
Routine CloudSaveManager::SaveAndUpload(int slot, SaveStateCompleted onSuccess, OnError onError)
{
    if (!CorvaneSDK::instance()->IsAuthenticated())
        Tell(onError, CloudSaveError::SDK_NOT_AUTHENTICATED);
    else if (!co_await FetchCells())
        Tell(onError, CloudSaveError::CANT_GET_CELL_LIST);
    else
        Tell(onSuccess, SaveManager::instance()->SaveSlot(slot, {}) && co_await Upload(slot));
}

Task<bool> CloudSaveManager::Upload(int slot)
{
    files::Path path = SaveManager::instance()->SlotFilePaths()[slot];
    if (GameManager::usingCompression) {
        if (!Compressor::Compress(path))
            co_return false;
        path = Compressor::PackedPath(path);
    }
    const auto result = co_await AnswerOf<CloudCellUploadResult>([&](auto succeed, auto failed) {
        CorvaneSDK::instance()->UploadSave(path, _slotToCellId[slot], 0, kDevicePlatform, succeed, failed);
    });
    if (!result)
        co_return false;
    // Keeping the returned id sends the next upload into the same cell, where an empty one would
    // make another.
    _slotToCellId[slot] = result->id;
    SetUpdateDate(slot, result->datePlayUpdate);
    co_return true;
}

Task<bool> CloudSaveManager::Download(int slot, CloudCellDataResult cell)
{
    const files::Path save = SaveManager::PathOfSlot(slot);
    // With compression the download lands beside the save, and only a successful unpacking
    // replaces the save itself.
    const files::Path path = GameManager::usingCompression ? Compressor::PackedPath(save) : save;
    const http::Response response = co_await http::Fetch(http::Get(cell.fileUrl));
    if (!response || response.body.empty() || !files::Replace(path, response.body).Done())
        co_return false;

    if (GameManager::usingCompression) {
        const mainthread::WorkInFlight unpacking;
        const auto worker = DecompressThreadSpawn(path);
        // Polling lets the main thread go on during the unpacking, and `get` below then returns
        // without blocking.
        co_await Until([&] { return IsReady(worker); });
        if (!worker.get())
            co_return false;
    }
    // The slot and its date change only once the file is in place. A date set earlier would make a
    // failed download look up to date at the next sync.
    SaveManager::instance()->AdoptSlotFile(slot);
    SetUpdateDate(slot, cell.datePlayUpdate);
    co_return true;
}

void CloudSaveManager::SetUpdateDate(int slot, std::string date)
{
    _slotToUpdateDate[slot] = std::move(date);
    prefs::SetString(cloud_save_upload_date, SaveGameUtils::StringArraySerialize(_slotToUpdateDate));
    prefs::Save();
}

std::shared_future<Status> CloudSaveManager::CompressThreadSpawn(files::Path path)
{
    return Spawn(std::bind_front(&Compressor::DoCompress, Compressor{std::move(path)}));
}

std::shared_future<Status> CloudSaveManager::DecompressThreadSpawn(files::Path path)
{
    return Spawn(std::bind_front(&Compressor::DoDecompress, Compressor{std::move(path)}));
}

std::shared_future<Status> CloudSaveManager::Spawn(std::function<Status()> work)
{
    // Finished workers are dropped here, so the list does not grow with each call. A caller's copy
    // of a dropped future stays valid, because the futures share their state.
    std::erase_if(_workers, IsReady);
    return _workers.emplace_back(std::async(std::launch::async, std::move(work)));
}

} // namespace zarnok
