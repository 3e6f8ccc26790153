#include "backend/CorvaneSDK.h"
#include "frame/device/NetworkManager.h"
#include "frame/utility/MyTime.h"
#include "platform/Log.h"
#include "platform/codec/Digest.h"
#include "platform/codec/Strings.h"
#include "platform/storage/Prefs.h"
#include "saves/cloud/CellUpload.h"
#include "saves/cloud/CloudSaves.h"
#include "services/analytics/AnalyticsManager.h"

#include <algorithm>

namespace zarnok {
namespace {

constexpr int kOfflineSlot = GameSave::kOfflineSlot;
/// Lets the "saving" dialog appear first.
constexpr float kUploadDelay = 0.1f;
/// Further attempts when the backend answers that the file has not arrived.
constexpr int kRetries = 3;

Status RecordNewSave(int slot)
{
    GameSave& saves = GameSave::Instance();
    return saves.RecordSlotDetails(slot, {.saveTime = MyTime::CurrentUnixTime(),
                                          .language = saves.CurrentSaveLanguage(),
                                          .cheat = saves.CheatEnabled ? "true" : "false"});
}

/// The offline save gives way only to a save that has wholly succeeded.
void EndSave(int slot, bool succeeded, const SaveStateCompleted& onCompleted)
{
    if (succeeded && slot != kOfflineSlot)
        if (Status deleted = GameSave::Instance().Delete(kOfflineSlot); !deleted)
            Warn("{}", deleted.error().message);
    if (onCompleted)
        onCompleted(succeeded);
}

void TakeOver(CloudSaves::Cell& cell, const GameCellDTO& record)
{
    cell.checksum = record.checksum;
    cell.dateUpdate = record.dateUpdate;
    cell.lang = record.lang;
    cell.cheat = record.cheat;
    cell.category = record.category.empty() ? "0" : record.category;
}

} // namespace

void CloudSaves::SaveGame(int slot, SaveStateCompleted onCompleted)
{
    for (int lower = GameSave::SlotOfCurrentGame(0); lower < slot; ++lower)
        if (!IsSlotTaken(lower))
            slot = lower;
    slot = NetworkManager::IsConnect() ? std::clamp(slot, kOfflineSlot, GameSave::totalSlot() - 1) : kOfflineSlot;

    // Marked before the file can exist: an offline save that nothing offers would be deleted by the next save, and a
    // save here that the next synchronisation took for the cloud's would be replaced by it.
    const bool wasWaiting = HasLocalSaveForReconnect();
    if (slot == kOfflineSlot) {
        SetHasLocalSaveForReconnect(true);
    } else {
        MarkSavedHere(slot);
        prefs::Save();
    }
    bool saved = false;
    GameSave::Instance().Save(slot, [&](bool succeeded) { saved = succeeded; });
    if (!saved) {
        if (slot == kOfflineSlot)
            SetHasLocalSaveForReconnect(wasWaiting);
        return EndSave(slot, false, onCompleted);
    }

    // A download that is still on its way would put the older save back.
    _downloads.erase(slot);
    // Unconfirmed, the save would be undone at the next start, so it is not reported as done.
    if (Status recorded = RecordNewSave(slot); !recorded) {
        Warn("{}", recorded.error().message);
        return EndSave(slot, false, onCompleted);
    }
    AnalyticsManager::CountSave();

    if (slot != kOfflineSlot && _cells && CorvaneSDK::instance()->IsAuthenticated())
        _owner.StartRoutine(UploadNewSave(slot, std::move(onCompleted)));
    else
        EndSave(slot, true, onCompleted);
}

Routine CloudSaves::UploadNewSave(int slot, SaveStateCompleted onCompleted)
{
    _uploadDelay = kUploadDelay;
    co_await Until([this] { return _uploadDelay == 0; });
    EndSave(slot, co_await UploadInTurn(slot, slot), onCompleted);
}

void CloudSaves::UploadLocalSave(int slot, SaveStateCompleted onCompleted)
{
    _owner.StartRoutine(UploadOfflineSave(slot, std::move(onCompleted)));
}

Routine CloudSaves::UploadOfflineSave(int slot, SaveStateCompleted onCompleted)
{
    const bool uploaded = co_await UploadInTurn(kOfflineSlot, slot);
    if (onCompleted)
        onCompleted(uploaded);
}

/// Two uploads at once could each create a cell for the same slot.
Task<bool> CloudSaves::UploadInTurn(int localSlot, int cloudSlot)
{
    co_await Until([this] { return !_uploading; });
    _uploading = true;
    const bool uploaded = co_await _UploadFileSave(localSlot, cloudSlot);
    _uploading = false;
    co_return uploaded;
}

Task<bool> CloudSaves::_UploadFileSave(int localSlot, int cloudSlot)
{
    GameSave& saves = GameSave::Instance();
    // Read once: a save into the slot during the round trips ahead must not send its bytes under this checksum.
    const Result<std::string> bytes = files::Read(saves.GetSlotPath(localSlot));
    if (!bytes || bytes->empty())
        co_return false;
    CellUpload upload{.localFilePath = saves.GetSlotPath(localSlot),
                      .checksum = digest::Hex(digest::Md5(*bytes)),
                      .dateUpdate = saves.GetSlotModifyTime(localSlot),
                      .language = saves.GetSlotLanguage(localSlot),
                      .cheat = saves.GetSlotCheatStatus(localSlot),
                      .bytes = *bytes};
    if (!co_await EnsureCell(cloudSlot, upload))
        co_return false;
    upload.cellID = _GetCellID(cloudSlot);

    for (int attempt = 0; attempt <= kRetries; ++attempt) {
        const auto record = co_await Ask<GameCellDTO>(
            [&](auto succeed, auto failed) { CorvaneSDK::instance()->UploadSave_New(upload, succeed, failed); });
        if (!record)
            break;
        if (record->status == CorvaneSDK::NOT_UPLOADED)
            continue;
        const Status accepted = AcceptUpload(localSlot, cloudSlot, *record);
        if (!accepted)
            Warn("cloud upload: {}", accepted.error().message);
        co_return bool(accepted);
    }
    co_return false;
}

/// A cell's slot follows from its place in the list alone. So the slots below get empty cells first, and each new cell
/// is listed at once, whatever becomes of the upload.
Task<bool> CloudSaves::EnsureCell(int slot, CellUpload upload)
{
    if (!_GetCell(slot) && (!_cells || _cellsInDoubt)) {
        if (!co_await FetchCellList())
            co_return false;
        // The player has not agreed to overwrite a save that has only now come to light.
        if (const Cell* cell = _GetCell(slot); cell && !cell->checksum.empty())
            co_return false;
    }
    for (int created = 0; created < GameSave::kSlotsPerGame && !_GetCell(slot); ++created) {
        const auto record = co_await Ask<GameCellDTO>(
            [&](auto succeed, auto failed) { CorvaneSDK::instance()->CreateGameCell_New(upload, succeed, failed); });
        if (!record) {
            _cellsInDoubt = true;
            co_return false;
        }
        // A list fetched meanwhile may hold it already, and listed twice it would serve two slots.
        if (std::ranges::count(*_cells, record->gameCellId, &Cell::gameCellId) == 0)
            TakeOver(_cells->emplace_back(Cell{.gameCellId = record->gameCellId}), *record);
    }
    co_return _GetCell(slot) != nullptr;
}

Status CloudSaves::AcceptUpload(int localSlot, int cloudSlot, const GameCellDTO& record)
{
    const auto cell = std::ranges::find(*_cells, record.gameCellId, &Cell::gameCellId);
    if (cell == _cells->end())
        return Error{"the answer describes an unknown cell"};
    TakeOver(*cell, record);

    if (localSlot != cloudSlot) {
        _downloads.erase(cloudSlot);
        if (Status copied = GameSave::Instance().Copy(localSlot, cloudSlot); !copied)
            return copied;
    }
    NoteCloudCopy(cloudSlot, cell->checksum);
    // A later save may have taken the slot meanwhile; its own upload follows, and the details are its.
    if (!strings::EqualsIgnoreCase(GameSave::Instance().GetSlotChecksum(cloudSlot), cell->checksum)) {
        prefs::Save();
        return Ok;
    }
    // The save stands in the slot, confirmed, and in its cell. Details that cannot be recorded now leave the slot the
    // file's own time, and do not make it a failed save.
    if (Status recorded = RecordDetails(cloudSlot, *cell); !recorded)
        Warn("cloud upload: {}", recorded.error().message);
    return Ok;
}

} // namespace zarnok
