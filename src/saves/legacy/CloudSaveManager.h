#pragma once

#include "backend/Records.h"
#include "saves/legacy/SaveManager.h"

#include <array>
#include <future>
#include <memory>
#include <vector>

namespace zarnok {

/// The legacy cloud store: keeps gzip copies of `SaveManager`'s slots in the cells of the older cloud API. The i-th
/// cell belongs to the i-th slot, and the later date wins. `CloudSaves` has replaced it.
class CloudSaveManager final : public CorvaneMonoSingleton<CloudSaveManager> {
public:
    enum class CloudSaveError {
        SDK_NOT_AUTHENTICATED,
        CANT_GET_CELL_LIST,
        NO_FREE_SAVE_SLOT,
        BUSY_SAVING_TO_CLOUD,
        DOWNLOAD_TIMEOUT,
    };
    using OnError = std::function<void(CloudSaveError)>;

    static constexpr int kNotSignedIn = -1;
    static constexpr int kListRequested = -2;

    /// Ends in one of the callbacks, and returns one of the two values above. The slots travel at once; those that are
    /// not all done 5 s after the list came, failed ones included, end it with `DOWNLOAD_TIMEOUT`, and those still
    /// under way go on.
    int SyncSaves(std::function<void()> onSuccess, OnError onFail);
    /// Saves the running game and uploads it; `onSuccess` hears false when either step fails. A slot's cell is known
    /// only after `SyncSaves`; before that a new cell is made.
    void SaveToCloud(int slot, SaveStateCompleted onSuccess, OnError onErrorDisplayMessage);

    // Each works on a thread of its own, and nobody need wait for it.
    std::shared_future<Status> CompressThreadSpawn(files::Path path);
    std::shared_future<Status> DecompressThreadSpawn(files::Path path);

protected:
    void Awake() override;

private:
    using SlotCell = std::pair<int, CloudCellDataResult>;
    /// Per slot, whether its transfer is over and went well.
    using Done = std::array<bool, SaveManager::kSlots>;

    Routine Synchronise(std::function<void()> onSuccess, OnError onFail);
    Routine SyncInTurn(std::vector<SlotCell> slots, std::shared_ptr<Done> done);
    Task<bool> SyncSlot(int slot, CloudCellDataResult cell);
    Routine SaveAndUpload(int slot, SaveStateCompleted onSuccess, OnError onError);
    Task<bool> Upload(int slot);
    Task<bool> Download(int slot, CloudCellDataResult cell);
    void SetUpdateDate(int slot, std::string date);
    std::shared_future<Status> Spawn(std::function<Status()> work);

    /// The date of the cell copy that each slot last sent or received.
    SaveManager::SlotTexts _slotToUpdateDate;
    SaveManager::SlotTexts _slotToCellId;
    /// Held so that their threads are joined when this goes, and not before.
    std::vector<std::shared_future<Status>> _workers;
};

} // namespace zarnok
