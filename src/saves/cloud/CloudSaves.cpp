// The cell list, the preferences and the timers. CloudSync.cpp brings saves down; CloudUpload.cpp sends them up.

#include "saves/cloud/CloudSaves.h"

#include "backend/CorvaneSDK.h"
#include "frame/config/GameConfigs.h"
#include "platform/Log.h"
#include "platform/codec/Strings.h"
#include "platform/net/Http.h"
#include "platform/storage/Prefs.h"

namespace zarnok {
namespace {

constexpr std::string_view kCloudSaveKey = "CloudSave";
constexpr std::string_view HAS_LOCAL_SAVE_FOR_RECONNECT = "has_local_save_for_reconnect";
constexpr float kSecondsAfterPause = 15;
/// Per slot: 1 while the slot may hold a save made here that its cell lacks.
constexpr std::string_view kNotUploadedKey = "Save_NotUploaded_";
/// Per slot: the checksum of the save in its cell when this device last saw it, empty for none; no key when unseen.
constexpr std::string_view kCloudChecksumKey = "Save_CloudChecksum_";
/// Per slot: the checksum of the last save made on this device there.
constexpr std::string_view kMadeHereKey = "Save_MadeHere_";

std::string SlotKey(std::string_view prefix, int slot)
{
    return fmt::format("{}{}", prefix, slot);
}

} // namespace

bool CloudSaves::HasLocalSaveForReconnect() const
{
    // Both are needed, since the stored mark can outlive the file in the offline slot.
    return prefs::GetInt(HAS_LOCAL_SAVE_FOR_RECONNECT) == 1 && GameSave::Instance().IsExist(GameSave::kOfflineSlot);
}

void CloudSaves::SetHasLocalSaveForReconnect(bool waiting)
{
    prefs::SetBool(HAS_LOCAL_SAVE_FOR_RECONNECT, waiting);
    prefs::Save();
}

void CloudSaves::LoadCloudSwitch()
{
    // A switch that was never stored reads as on.
    _isCloudSave = prefs::GetInt(kCloudSaveKey, 1) == 1;
}

void CloudSaves::StoreCloudSwitch() const
{
    prefs::SetBool(kCloudSaveKey, _isCloudSave);
    prefs::Save();
}

void CloudSaves::UpdateCloudTimers()
{
    // The time limit is looked at first, so a wait that runs out in the frame in which the
    // synchronisation ends still counts as TIMEOUT. Handing over a failure clears it, so it is
    // told once and no longer keeps HasSyncToAwait true.
    if (_waiter) {
        _waiter->secondsLeft -= Clock::DeltaTime();
        if (_waiter->secondsLeft <= 0)
            EndWait(ESaveSyncingError::TIMEOUT);
        else if (!_listPending && !IsSaveSyncing())
            EndWait(std::exchange(_syncFailed, false) ? ESaveSyncingError::FAILED : ESaveSyncingError::NONE);
    }
    _uploadDelay = std::max(0.0f, _uploadDelay - Clock::DeltaTime());
}

void CloudSaves::RestartCloudTimers()
{
    // Gives a running wait or delay a fresh 15 seconds, whatever was left of it; a delay that has
    // already run out stays at zero.
    if (_waiter)
        _waiter->secondsLeft = kSecondsAfterPause;
    if (_uploadDelay > 0)
        _uploadDelay = kSecondsAfterPause;
}

Task<bool> CloudSaves::FetchCellList()
{
    auto cells = co_await Ask<std::vector<Cell>>(
        [](auto succeed, auto failed) { CorvaneSDK::instance()->GetGameCellList_New(succeed, failed); });
    // A failed fetch leaves the earlier list in place. A successful one replaces the vector, which
    // ends the life of every Cell pointer handed out before.
    if (!cells)
        co_return false;
    _cells = std::move(cells);
    _cellsInDoubt = false;
    co_return true;
}

void CloudSaves::ForgetCells()
{
    // AskWithCode compares this count before and after its call, so a higher count turns answers
    // still on their way into failures. Clearing the downloads drops them, whereas uploads keep
    // their entries and are merely no longer awaited.
    ++_signOuts;
    _cells.reset();
    _downloads.clear();
    for (auto& [slot, upload] : _syncUploads)
        upload.awaited = false;
    _listPending = false;
    _needUpdateCellList = false;
    _syncFailed = false;
}

std::vector<CloudSaves::Cell*> CloudSaves::filterCell(int gameIndex)
{
    // A new cell goes at the end, so it never moves the first three off their slots. One beyond them serves none.
    std::vector<Cell*> kept = GameCells(gameIndex);
    if (kept.size() > GameSave::kSlotsPerGame)
        kept.resize(GameSave::kSlotsPerGame);
    return kept;
}

std::vector<CloudSaves::Cell*> CloudSaves::GameCells(int gameIndex)
{
    // The pointers lead into _cells itself, so changes made through them change the list. Until
    // the list has arrived the result is empty.
    std::vector<Cell*> kept;
    if (!_cells)
        return kept;
    const std::string game = std::to_string(gameIndex);
    for (Cell& cell : *_cells) {
        // Earlier releases left the category empty, or put the game's code in front of its index.
        const bool older = cell.category.empty() ||
                           (cell.category.starts_with(GameConfigs::GameCode) && cell.category.ends_with(game));
        if (older)
            cell.category = "0";
        if (older || cell.category == game)
            kept.push_back(&cell);
    }
    return kept;
}

CloudSaves::Cell* CloudSaves::_GetCell(int slot)
{
    // With three slots to a game, slot 4 is index 1 of game 1. The offline slot -1 gives game 0
    // but index -1, which the range check below turns into no cell.
    const auto kept = filterCell(slot / GameSave::kSlotsPerGame);
    const int index = slot % GameSave::kSlotsPerGame;
    return index >= 0 && index < std::ssize(kept) ? kept[index] : nullptr;
}

std::string CloudSaves::_GetCellID(int slot)
{
    const Cell* cell = _GetCell(slot);
    return cell ? cell->gameCellId : "";
}

bool CloudSaves::IsSlotTaken(int slot)
{
    // A cell with an empty checksum holds no save, so it does not make the slot taken.
    const Cell* cell = _GetCell(slot);
    return GameSave::Instance().IsExist(slot) || (cell && !cell->checksum.empty());
}

bool CloudSaves::IsInCloud(const std::string& checksum)
{
    // Looks through the cells of all slots, not just one, because the same save may lie in another
    // slot's cell. Cells beyond a game's first three are not looked at, and before the list has
    // arrived the answer is false.
    for (int slot = 0; slot < GameSave::totalSlot(); ++slot)
        if (const Cell* cell = _GetCell(slot); cell && strings::EqualsIgnoreCase(cell->checksum, checksum))
            return true;
    return false;
}

Status CloudSaves::RecordDetails(int slot, const Cell& cell)
{
    GameSave& saves = GameSave::Instance();
    saves.SetSlotPlaytime(slot, 0);
    // A date that cannot be read leaves the file's own time, not that of the save the slot held before.
    const auto time = ParseCellDate(cell.dateUpdate);
    // The cheat text is lower-cased because only "true" reads as set, and an empty one is passed
    // as none, which leaves the decision to RecordSlotDetails. An unreadable date is reported only
    // after the details are recorded, so an error here does not mean that nothing was stored.
    Status recorded = saves.RecordSlotDetails(
        slot, {.saveTime = time.value_or(0),
               .language = cell.lang,
               .cheat = cell.cheat.empty() ? std::nullopt : std::optional(strings::ToLower(cell.cheat))});
    if (recorded && !time)
        return Error{fmt::format("the date of save slot {} cannot be read", slot)};
    return recorded;
}

void CloudSaves::MarkSavedHere(int slot)
{
    prefs::SetBool(SlotKey(kNotUploadedKey, slot), true);
}

void CloudSaves::NoteMadeHere(int slot, std::string_view checksum)
{
    prefs::SetString(SlotKey(kMadeHereKey, slot), checksum);
}

bool CloudSaves::IsMadeHere(int slot)
{
    const std::string checksum = GameSave::Instance().GetSlotChecksum(slot);
    // A slot without a file gives an empty checksum, which must not count as equal to an empty
    // record.
    return !checksum.empty() && strings::EqualsIgnoreCase(prefs::GetString(SlotKey(kMadeHereKey, slot)), checksum);
}

void CloudSaves::NoteCloudCopy(int slot, std::string_view checksum)
{
    prefs::SetString(SlotKey(kCloudChecksumKey, slot), checksum);
    // The mark goes only if the slot holds the very bytes of the cell. If the slot has been saved
    // again since, the checksums differ and the mark stays, so the newer save still goes up. An
    // empty slot and an empty cell match too.
    if (strings::EqualsIgnoreCase(GameSave::Instance().GetSlotChecksum(slot), checksum))
        prefs::DeleteKey(SlotKey(kNotUploadedKey, slot));
}

std::optional<std::string> CloudSaves::SeenInCell(int slot)
{
    const std::string key = SlotKey(kCloudChecksumKey, slot);
    // An empty text means that the cell was seen holding nothing, which differs from a cell never
    // seen; hence the test for the key.
    return prefs::HasKey(key) ? std::optional(prefs::GetString(key)) : std::nullopt;
}

bool CloudSaves::IsAheadOfCloud(int slot, std::string_view cellChecksum)
{
    const std::string seen = SlotKey(kCloudChecksumKey, slot);
    // If this device last saw "AB" in the cell and the list now says "CD", another device has
    // written there, and the local save may not simply go up. A cell never seen gives false as
    // well, since nothing shows who wrote to it.
    return prefs::GetBool(SlotKey(kNotUploadedKey, slot)) && GameSave::Instance().IsExist(slot) &&
           prefs::HasKey(seen) && strings::EqualsIgnoreCase(prefs::GetString(seen), cellChecksum);
}

void CloudSaves::ForgetCloudCopies()
{
    // The marks of saves not yet uploaded stay, but IsAheadOfCloud gives false for every slot
    // until NoteCloudCopy has recorded its cell again.
    for (int slot = 0; slot < GameSave::totalSlot(); ++slot)
        prefs::DeleteKey(SlotKey(kCloudChecksumKey, slot));
    prefs::Save();
}

void CloudSaves::_DeleteFileSave(const std::string& cellID)
{
    // Nobody hears how the deletion went, and the cell stays in the local list until that is
    // fetched again.
    CorvaneSDK::instance()->DeleteSave_New(cellID, {}, {});
}

void CloudSaves::_DownloadFile(files::Path path, std::string url, DownloadCompleted callback, std::string customData)
{
    // Path and callback are captured by value because the answer comes after this function has
    // returned. After a failed fetch or write the file is read all the same, so the callback may
    // get the text that was there before and cannot tell it from a new one. It gets nothing only
    // when the file cannot be read.
    http::Send(&_owner, http::Get(std::move(url)), [=](const http::Response& response) {
        if (response)
            if (Status written = files::Replace(path, response.body); !written)
                Warn("{}", written.error().message);
        const Result<std::string> text = files::Read(path);
        if (callback)
            callback(text ? std::optional(*text) : std::nullopt, customData);
    });
}

} // namespace zarnok
