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

/// The slot's recorded details are the cell's, to the second that a cell's date keeps.
bool SaysTheSame(int slot, const CloudSaves::Cell& cell)
{
    GameSave& saves = GameSave::Instance();
    const auto time = ParseCellDate(cell.dateUpdate);
    return time && *time / 1000 == saves.GetSlotModifyTime(slot) / 1000 && cell.lang == saves.GetSlotLanguage(slot) &&
           (cell.cheat.empty() || (strings::ToLower(cell.cheat) == "true") == saves.GetSlotCheatStatus(slot));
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

int CloudSaves::SlotToSave(int slot)
{
    for (int lower = GameSave::SlotOfCurrentGame(0); lower < slot; ++lower)
        if (!IsSlotTaken(lower)) {
            slot = lower;
            break;
        }
    return NetworkManager::IsConnect() ? std::clamp(slot, kOfflineSlot, GameSave::totalSlot() - 1) : kOfflineSlot;
}

void CloudSaves::CheckCell(int slot, bool lowestFree, std::function<void(CellCheck)> onChecked)
{
    _owner.StartRoutine(LookAtCell(slot, lowestFree, std::move(onChecked)));
}

Routine CloudSaves::LookAtCell(int slot, bool lowestFree, std::function<void(CellCheck)> onChecked)
{
    using enum CellCheck::Outcome;
    // Also without a list, as after a sign-in whose list failed: a save that cannot look at its cell fails.
    if (CorvaneSDK::instance()->IsAuthenticated() && !co_await FetchCellList())
        co_return onChecked({.outcome = Failed, .slot = slot});
    // A cell that has come to light may take a slot below, so the slot follows from the fresh list.
    const int target = lowestFree ? SlotToSave(slot) : slot;
    const bool looked = target != kOfflineSlot && CorvaneSDK::instance()->IsAuthenticated();
    const Cell* cell = looked ? _GetCell(target) : nullptr;
    const std::string held = cell ? cell->checksum : "";
    const std::optional<std::string> seen = SeenInCell(target);
    // A cell that holds what this device last saw there, or what its slot holds, has no save of another device's.
    if (held.empty() || strings::EqualsIgnoreCase(held, seen.value_or("")) ||
        strings::EqualsIgnoreCase(held, GameSave::Instance().GetSlotChecksum(target))) {
        // The next upload names what the list shows, so that a refusal is never sent again on the belief it refused,
        // as when another device has put the very bytes of this slot there.
        if (looked && (!seen || !strings::EqualsIgnoreCase(*seen, held)))
            NoteCloudCopy(target, held);
        co_return onChecked({.outcome = Clear, .slot = target});
    }
    co_return onChecked({.outcome = Changed,
                         .slot = target,
                         .checksum = cell->checksum,
                         .savedAt = ParseCellDate(cell->dateUpdate).value_or(0)});
}

void CloudSaves::SaveGame(int slot, SaveStateCompleted onCompleted)
{
    slot = SlotToSave(slot);
    _answerRefused = false;

    // Marked before the file can exist: an offline save that nothing offers would be deleted by the next save.
    const bool wasWaiting = HasLocalSaveForReconnect();
    if (slot == kOfflineSlot)
        SetHasLocalSaveForReconnect(true);
    bool saved = false;
    GameSave::Instance().Save(slot, [&](bool succeeded) { saved = succeeded; });
    if (!saved) {
        if (slot == kOfflineSlot)
            SetHasLocalSaveForReconnect(wasWaiting);
        return EndSave(slot, false, onCompleted);
    }

    // A download that is still on its way would put the older save back.
    _downloads.erase(slot);
    // The mark goes to disk with the details. Until they are there the save is undone at the next start, so the
    // synchronisation never meets the save without its mark.
    if (slot != kOfflineSlot) {
        MarkSavedHere(slot);
        NoteMadeHere(slot, GameSave::Instance().GetSlotChecksum(slot));
    }
    // Unconfirmed, the save would be undone at the next start, so it is not reported as done.
    if (Status recorded = RecordNewSave(slot); !recorded) {
        Warn("{}", recorded.error().message);
        return EndSave(slot, false, onCompleted);
    }
    AnalyticsManager::CountSave();

    // Without a list the upload fetches one, and fails when it cannot: a save is never told done unsent.
    if (slot != kOfflineSlot && CorvaneSDK::instance()->IsAuthenticated())
        _owner.StartRoutine(UploadNewSave(slot, std::move(onCompleted)));
    else
        EndSave(slot, true, onCompleted);
}

Routine CloudSaves::UploadNewSave(int slot, SaveStateCompleted onCompleted)
{
    _uploadDelay = kUploadDelay;
    co_await Until([this] { return _uploadDelay == 0; });
    const Uploaded uploaded = co_await UploadInTurn(slot, slot);
    _answerRefused = uploaded == Uploaded::Refused;
    EndSave(slot, uploaded == Uploaded::Yes, onCompleted);
}

void CloudSaves::UploadLocalSave(int slot, SaveStateCompleted onCompleted)
{
    _owner.StartRoutine(UploadOfflineSave(slot, std::move(onCompleted)));
}

Routine CloudSaves::UploadOfflineSave(int slot, SaveStateCompleted onCompleted)
{
    const Uploaded uploaded = co_await UploadInTurn(kOfflineSlot, slot);
    _answerRefused = uploaded == Uploaded::Refused;
    if (onCompleted)
        onCompleted(uploaded == Uploaded::Yes);
}

/// Two uploads at once could each create a cell for the same slot. Taking turns, each knows its own refusal.
Task<CloudSaves::Uploaded> CloudSaves::UploadInTurn(int localSlot, int cloudSlot)
{
    co_await Until([this] { return !_uploading; });
    _uploading = true;
    _refused = false;
    const bool uploaded = co_await _UploadFileSave(localSlot, cloudSlot);
    _uploading = false;
    if (uploaded)
        co_return Uploaded::Yes;
    co_return std::exchange(_refused, false) ? Uploaded::Refused : Uploaded::No;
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
    // What the player agreed to replace holds for this one upload; otherwise what this device last saw there.
    const auto agreed = _agreed.extract(cloudSlot);
    upload.replaces = agreed ? std::optional(agreed.mapped()) : SeenInCell(cloudSlot);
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
        const Status accepted = AcceptUpload(localSlot, cloudSlot, upload, *record);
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
        if (const Cell* cell = _GetCell(slot); cell && !cell->checksum.empty()) {
            _refused = true;
            co_return false;
        }
    }
    bool created = false;
    for (int made = 0; made < GameSave::kSlotsPerGame && !_GetCell(slot); ++made) {
        // Named, so that a backend can refuse a cell that another device has just created for the same slot.
        upload.place = static_cast<int>(filterCell(slot / GameSave::kSlotsPerGame).size());
        const auto record = co_await Ask<GameCellDTO>(
            [&](auto succeed, auto failed) { CorvaneSDK::instance()->CreateGameCell_New(upload, succeed, failed); });
        if (!record) {
            _cellsInDoubt = true;
            co_return false;
        }
        created = true;
        // A list fetched meanwhile may hold it already, and listed twice it would serve two slots.
        if (std::ranges::count(*_cells, record->gameCellId, &Cell::gameCellId) == 0)
            TakeOver(_cells->emplace_back(Cell{.gameCellId = record->gameCellId}), *record);
    }
    if (!created)
        co_return _GetCell(slot) != nullptr;
    co_return co_await ServesItsSlot(slot, _GetCellID(slot));
}

/// A backend may ignore the new cell's `slot` and put it after a cell that another device created meanwhile, where it
/// would serve another slot, or none. So the list is fetched again, and a save goes only into its own slot's cell.
Task<bool> CloudSaves::ServesItsSlot(int slot, std::string cellID)
{
    if (!co_await FetchCellList()) {
        _cellsInDoubt = true;
        co_return false;
    }
    const std::vector<Cell*> cells = GameCells(slot / GameSave::kSlotsPerGame);
    const auto found = std::ranges::find(cells, cellID, &Cell::gameCellId);
    const auto place = found - cells.begin();
    if (found != cells.end() && place == slot % GameSave::kSlotsPerGame)
        co_return true;
    // Another device's cell came first: the player is asked about the slot as after a refusal.
    _refused = true;
    Warn("cloud upload: the new cell of slot {} is not that slot's", slot);
    // Beyond the slots, and empty, it is nobody's save, and its removal moves no slot's cell. One that a slot shows may
    // be in use by then as that slot's, so it stays, empty.
    if (found == cells.end() || place < GameSave::kSlotsPerGame || !(*found)->checksum.empty())
        co_return false;
    if (co_await Ask<GameCellDTO>(
            [&](auto succeed, auto failed) { CorvaneSDK::instance()->DeleteSave_New(cellID, succeed, failed); }))
        std::erase_if(*_cells, [&](const Cell& cell) { return cell.gameCellId == cellID; });
    co_return false;
}

Status CloudSaves::AcceptUpload(int localSlot, int cloudSlot, const CellUpload& upload, const GameCellDTO& record)
{
    const auto cell = std::ranges::find(*_cells, record.gameCellId, &Cell::gameCellId);
    if (cell == _cells->end())
        return Error{"the answer describes an unknown cell"};
    TakeOver(*cell, record);

    GameSave& saves = GameSave::Instance();
    if (localSlot != cloudSlot) {
        _downloads.erase(cloudSlot);
        // The bytes that went up: the local file may hold a later save by now. Standing, they are the slot's, and
        // the player hears that a power cut may yet bring its old file back.
        const files::Written written = files::Replace(saves.GetSlotPath(cloudSlot), *upload.bytes);
        if (!written.Done())
            return written;
        files::Told(written.outcome());
        NoteMadeHere(cloudSlot, upload.checksum);
    }
    NoteCloudCopy(cloudSlot, cell->checksum);
    // A later save may have taken the slot meanwhile; its own upload follows, and the details are its.
    if (!strings::EqualsIgnoreCase(saves.GetSlotChecksum(cloudSlot), cell->checksum)) {
        prefs::Save();
        return Ok;
    }
    // The details that the save recorded are those the cell now has. What was just noted may wait for the next write:
    // a start that lacks it finds the slot holding its cell's save, which settles the slot as well.
    if (localSlot == cloudSlot && SaysTheSame(cloudSlot, *cell))
        return Ok;
    // The save stands in the slot, confirmed, and in its cell. Details that cannot be recorded now leave the slot the
    // file's own time, and do not make it a failed save.
    if (Status recorded = RecordDetails(cloudSlot, *cell); !recorded)
        Warn("cloud upload: {}", recorded.error().message);
    return Ok;
}

} // namespace zarnok
