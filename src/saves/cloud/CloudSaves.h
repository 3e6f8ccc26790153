#pragma once

#include "backend/CorvaneSDK.h"
#include "backend/Records.h"
#include "platform/scene/Component.h"
#include "saves/GameSave.h"
#include "saves/cloud/AnswerOf.h"

#include <map>
#include <optional>
#include <vector>

namespace zarnok {

struct CellUpload;

/// The cloud part of `AccountManager`: makes the slots follow the cloud after a sign-in, and uploads what is saved.
///
/// A cell is the cloud's copy of a slot; the i-th cell of a game belongs to its i-th slot. The cloud wins where another
/// device wrote, and a save that no cell holds is kept as a backup when it has to give way. A save made here that has
/// not reached its cell goes up at the next synchronisation, if the cell is as this device last saw it.
class CloudSaves {
public:
    enum class ESaveSyncingError { NONE, SDK_NOT_AUTHENTICATED, FAILED, TIMEOUT };
    using Cell = GameCellDownloadDTO;
    /// What a look at a slot's cell found before a save goes there.
    struct CellCheck {
        enum class Outcome {
            /// Nothing of another device's is in the way.
            Clear,
            /// Another device has saved there since this one last looked.
            Changed,
            /// The cell could not be looked at, so nothing may be replaced.
            Failed,
        };
        Outcome outcome = Outcome::Clear;
        /// The slot that the save would go to.
        int slot = 0;
        /// For `Changed`: the cell's save, and when it was made (0 when unknown).
        std::string checksum;
        std::int64_t savedAt = 0;
    };
    using DownloadCompleted = std::function<void(std::optional<std::string> text, std::string customData)>;

    /// The player's cloud-save switch. It is shown, but no transfer depends on it.
    bool IsCloudSave() const { return _isCloudSave; }
    void SetIsCloudSave(bool on) { _isCloudSave = on; }
    /// The player's own choice, which is on disk at once.
    void ChooseCloudSave(bool on)
    {
        _isCloudSave = on;
        StoreCloudSwitch();
    }

    /// A save made offline waits to be uploaded.
    bool HasLocalSaveForReconnect() const;
    void SetHasLocalSaveForReconnect(bool waiting);

    /// Nothing until the signed-in player's list has arrived.
    const std::optional<std::vector<Cell>>& ListCloudSaveInfo() const { return _cells; }
    /// Fetches the list, and synchronises.
    void RequestCellList(std::function<void()> onFailed = {});
    /// At sign-out. Answers that are still on their way count as failures.
    void ForgetCells();
    /// The cells of a game's slots, in slot order: its first three. The pointers last until the list changes.
    std::vector<Cell*> filterCell(int gameIndex);
    /// All the game's cells in list order, those beyond its slots too.
    std::vector<Cell*> GameCells(int gameIndex);
    /// Whether saving there would overwrite a save, on this device or in the cloud.
    bool IsSlotTaken(int slot);

    /// Makes every slot equal to its cell. With `needCellSync` the list is fetched again afterwards.
    void SyncSave(bool needCellSync = true);
    bool IsSaveSyncing() const;
    /// False stops the waiting, not the downloads. True does nothing.
    void SetIsSaveSyncing(bool syncing);
    /// A synchronisation is running, or has failed and nobody has been told.
    bool HasSyncToAwait() const { return _syncFailed || _listPending || IsSaveSyncing(); }
    /// Calls one of the two in a later frame. It replaces an earlier waiter.
    void RegisterSaveSyncingCallback(std::function<void()> onSuccess, std::function<void(ESaveSyncingError)> onFail,
                                     float timeout = kSyncTimeout);

    /// The slot that `SaveGame(slot)` would write: the lowest free one up to `slot`, or without internet the offline
    /// one.
    int SlotToSave(int slot);
    /// Lists the cells again and tells whether the save that `slot` names (through `SlotToSave` when `lowestFree`)
    /// would replace a save of another device. A player who is signed out has no cell to look at. What the list shows
    /// in a cell that holds nothing of another device's is what the next upload there names as replaced.
    void CheckCell(int slot, bool lowestFree, std::function<void(CellCheck)> onChecked);
    /// The player agreed to replace that save in the slot's cell: the next upload there may.
    void AgreeToReplace(int slot, std::string checksum) { _agreed[slot] = std::move(checksum); }
    /// Brings the save of the slot's cell down into the slot, as a synchronisation would.
    void TakeCloudCopy(int slot);
    /// Whether the save or upload that answered last was refused because another device had written to its cell
    /// meanwhile. Read in its answer: a refusal of any other upload, such as a synchronisation's, is not its.
    bool TakeRefusal() { return std::exchange(_answerRefused, false); }
    /// A save made here that gave way to another device's at a synchronisation, and was kept as a backup.
    struct KeptAside {
        int slot = 0;
        std::string checksum;
        /// When it was kept aside, in milliseconds since 1970.
        std::int64_t keptAt = 0;
        bool operator==(const KeptAside&) const = default;
    };
    /// The saves kept aside that the player has not been told of yet, in slot order. They stay on disk, across starts,
    /// until `ReadKeptAside`; one whose backup is gone is not given.
    const std::vector<KeptAside>& KeptAsideSaves();
    bool HasKeptAside() { return !KeptAsideSaves().empty(); }
    /// The player has closed the notice of these, so they are forgotten, on disk too. Others noted meanwhile stay.
    void ReadKeptAside(const std::vector<KeptAside>& told);

    /// Saves the running game into `SlotToSave(slot)`. For a signed-in player the answer waits for the upload.
    void SaveGame(int slot, SaveStateCompleted onCompleted);
    /// Uploads the offline save as `slot`, and then copies it there.
    void UploadLocalSave(int slot, SaveStateCompleted onCompleted);
    void _DeleteFileSave(const std::string& cellID);

    /// Replaces `path` by what `url` holds, if it can be fetched, and then hands over the file's text.
    void _DownloadFile(files::Path path, std::string url, DownloadCompleted callback, std::string customData = {});

protected:
    /// The transfers end with `owner`, which also calls the next four from its own callbacks.
    explicit CloudSaves(Component& owner) : _owner(owner) {}
    ~CloudSaves() = default;

    void LoadCloudSwitch();
    void StoreCloudSwitch() const;
    void UpdateCloudTimers();
    /// Time in the background must not run a timer out.
    void RestartCloudTimers();

    // From a sign-in until the list is in, the slots are about to change: a save made then would be displaced at once.
    void ExpectCellList() { _listPending = true; }
    void GiveUpCellList();
    /// At sign-out: the next account's cells are not the ones this device saw.
    static void ForgetCloudCopies();

private:
    static constexpr float kSyncTimeout = 15;

    struct Download : Tracked {
        bool awaited = true;
    };
    struct SyncUpload {
        bool awaited = true;
    };
    struct Waiter {
        std::function<void()> onSuccess;
        std::function<void(ESaveSyncingError)> onFail;
        float secondsLeft;
    };

    Cell* _GetCell(int slot);
    /// Empty while the slot has no cell.
    std::string _GetCellID(int slot);
    bool IsInCloud(const std::string& checksum);
    /// Gives the slot the time, language and cheat mark of its cell. Fails on a date that cannot be read.
    static Status RecordDetails(int slot, const Cell& cell);
    /// From the save's details on until the slot holds what its cell holds.
    static void MarkSavedHere(int slot);
    /// A save with that checksum was made here, and so may have been told as saved here.
    static void NoteMadeHere(int slot, std::string_view checksum);
    static bool IsMadeHere(int slot);
    /// The slot's cell holds that save, as this device has seen; empty for none. A slot that holds it too is settled.
    static void NoteCloudCopy(int slot, std::string_view checksum);
    /// What `NoteCloudCopy` noted last; nothing when the slot's cell has not been seen.
    static std::optional<std::string> SeenInCell(int slot);
    /// The slot holds a save made here that its cell lacks, and the cell is as this device last saw it.
    static bool IsAheadOfCloud(int slot, std::string_view cellChecksum);
    /// Starts a backend call and gives its value, or nothing when it fails or the player has signed out meanwhile.
    template <class T, class Call>
    Task<std::optional<T>> Ask(Call call)
    {
        co_return (co_await AskWithCode<T>(std::move(call))).value;
    }
    /// The same, keeping the code of a failure. A refusal because the cell has changed is noted for the upload in
    /// turn, the one whose requests can be refused.
    template <class T, class Call>
    Task<Answer<T>> AskWithCode(Call call)
    {
        const int signOuts = _signOuts;
        auto answer = co_await AnswerWithCodeOf<T>(std::move(call));
        if (signOuts != _signOuts)
            co_return Answer<T>{};
        _refused = _refused || answer.errorCode == CorvaneSDK::ERR_CELL_CHANGED;
        co_return answer;
    }
    Task<bool> FetchCellList();
    Routine LookAtCell(int slot, bool lowestFree, std::function<void(CellCheck)> onChecked);

    Routine FetchAndSync(std::function<void()> onFailed);
    Status SyncSlot(int slot);
    void _DownloadFileSave(int slot, const Cell& cell);
    Routine CatchUpCloud(int slot);
    Status Install(int slot, const Cell& cell, std::string_view bytes);
    Status KeepDisplacedSave(int slot);
    /// Puts on disk that the slot's save, made here, is about to be kept aside, before its backup exists.
    Status NoteKeptAside(int slot, const std::string& checksum);
    /// Forgets what was noted of the slot's saves whose backup is not there, after a backup failed or rotated one out.
    void SettleKeptAside(int slot);
    void NoteSyncStep(const Status& outcome);
    void FinishSyncIfIdle();
    Routine RefreshDetails();
    void EndWait(ESaveSyncingError error);

    enum class Uploaded { Yes, No, Refused };
    Routine UploadNewSave(int slot, SaveStateCompleted onCompleted);
    Routine UploadOfflineSave(int slot, SaveStateCompleted onCompleted);
    Task<Uploaded> UploadInTurn(int localSlot, int cloudSlot);
    Task<bool> _UploadFileSave(int localSlot, int cloudSlot);
    Task<bool> EnsureCell(int slot, CellUpload upload);
    Task<bool> ServesItsSlot(int slot, std::string cellID);
    Status AcceptUpload(int localSlot, int cloudSlot, const CellUpload& upload, const GameCellDTO& record);

    Component& _owner;
    bool _isCloudSave = true;

    std::optional<std::vector<Cell>> _cells;
    /// A request to create a cell failed, so the backend may hold one that the list lacks.
    bool _cellsInDoubt = false;
    int _signOuts = 0;

    /// By slot. Erasing an entry drops its download.
    std::map<int, Download> _downloads;
    /// Saves made here on their way to their cells during a synchronisation, by slot.
    std::map<int, SyncUpload> _syncUploads;
    bool _listPending = false;
    bool _needUpdateCellList = false;
    bool _syncFailed = false;
    std::optional<Waiter> _waiter;

    float _uploadDelay = 0;
    bool _uploading = false;
    /// By slot: the cell's checksum that the player agreed to replace.
    std::map<int, std::string> _agreed;
    /// The upload in turn was refused.
    bool _refused = false;
    /// The save or upload that answered last was refused.
    bool _answerRefused = false;
    /// Read from the preferences on first use.
    std::optional<std::vector<KeptAside>> _keptAside;
};

} // namespace zarnok
