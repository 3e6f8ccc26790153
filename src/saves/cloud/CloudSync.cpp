#include "platform/Log.h"
#include "platform/codec/Digest.h"
#include "platform/codec/Strings.h"
#include "platform/net/Http.h"
#include "platform/storage/Prefs.h"
#include "saves/cloud/CloudSaves.h"

#include <algorithm>

namespace zarnok {
namespace {

bool HoldsSameSave(int slot, const CloudSaves::Cell& cell)
{
    return !cell.checksum.empty() &&
           strings::EqualsIgnoreCase(cell.checksum, GameSave::Instance().GetSlotChecksum(slot));
}

} // namespace

void CloudSaves::RequestCellList(std::function<void()> onFailed)
{
    ExpectCellList();
    _owner.StartRoutine(FetchAndSync(std::move(onFailed)));
}

void CloudSaves::GiveUpCellList()
{
    if (std::exchange(_listPending, false))
        _syncFailed = true;
}

Routine CloudSaves::FetchAndSync(std::function<void()> onFailed)
{
    if (co_await FetchCellList())
        co_return SyncSave(false);
    GiveUpCellList();
    if (onFailed)
        onFailed();
}

void CloudSaves::SyncSave(bool needCellSync)
{
    if (!_cells)
        return;
    _downloads.clear();
    _listPending = false;
    _syncFailed = false;
    _needUpdateCellList = needCellSync;
    for (int slot = 0; slot < GameSave::totalSlot(); ++slot)
        NoteSyncStep(SyncSlot(slot));
    FinishSyncIfIdle();
}

Status CloudSaves::SyncSlot(int slot)
{
    const Cell* cell = _GetCell(slot);
    const std::string checksum = cell ? cell->checksum : "";
    if (cell && HoldsSameSave(slot, *cell)) {
        NoteCloudCopy(slot, checksum);
        return RecordDetails(slot, *cell);
    }
    // Only this device has written since it last saw the cell, so its save is the later one.
    if (IsAheadOfCloud(slot, checksum)) {
        if (auto [upload, started] = _syncUploads.try_emplace(slot); started)
            _owner.StartRoutine(CatchUpCloud(slot));
        else
            upload->second.awaited = true;
        return Ok;
    }
    if (checksum.empty()) {
        if (Status kept = KeepDisplacedSave(slot); !kept)
            return kept;
        if (Status deleted = GameSave::Instance().Delete(slot); !deleted)
            return deleted;
        NoteCloudCopy(slot, checksum);
        prefs::Save();
        return Ok;
    }
    _DownloadFileSave(slot, *cell);
    return Ok;
}

Routine CloudSaves::CatchUpCloud(int slot)
{
    const int signOuts = _signOuts;
    const bool uploaded = co_await UploadInTurn(slot, slot) == Uploaded::Yes;
    _syncUploads.erase(slot);
    if (signOuts != _signOuts)
        co_return;
    if (!uploaded)
        NoteSyncStep(Error{fmt::format("the save in slot {} could not be uploaded", slot)});
    FinishSyncIfIdle();
}

void CloudSaves::TakeCloudCopy(int slot)
{
    if (const Cell* cell = _GetCell(slot); cell && !cell->checksum.empty() && !HoldsSameSave(slot, *cell))
        _DownloadFileSave(slot, *cell);
}

void CloudSaves::_DownloadFileSave(int slot, const Cell& cell)
{
    http::Send(&_downloads[slot], http::Get(cell.url), [this, slot, cell](const http::Response& response) {
        _downloads.erase(slot);
        NoteSyncStep(response ? Install(slot, cell, response.body) : Error{response.error});
        FinishSyncIfIdle();
    });
}

Status CloudSaves::Install(int slot, const Cell& cell, std::string_view bytes)
{
    if (bytes.empty() || !strings::EqualsIgnoreCase(digest::Hex(digest::Md5(bytes)), cell.checksum))
        return Error{fmt::format("the download for slot {} does not match its checksum", slot)};
    if (Status kept = KeepDisplacedSave(slot); !kept)
        return kept;
    // A download that stands is the slot's, though a power cut may yet bring back the file that it replaced, which the
    // next synchronisation would replace again.
    if (const files::Written written = files::Replace(GameSave::Instance().GetSlotPath(slot), bytes); !written.Done())
        return written;
    NoteCloudCopy(slot, cell.checksum);
    return RecordDetails(slot, cell);
}

Status CloudSaves::KeepDisplacedSave(int slot)
{
    GameSave& saves = GameSave::Instance();
    if (!saves.IsExist(slot))
        return Ok;
    // A file that cannot be read has no checksum. Backing it up then fails, which keeps it where it is.
    const std::string checksum = saves.GetSlotChecksum(slot);
    if (!checksum.empty() && IsInCloud(checksum))
        return Ok;
    // A save made here may have been told as saved, so the player is told where it went.
    // The notice is on disk first, so that no kill leaves a backup of a save told as saved that nobody tells of.
    if (IsMadeHere(slot))
        if (Status noted = NoteKeptAside(slot, checksum); !noted)
            return noted;
    Status kept = saves.BackUp(slot);
    SettleKeptAside(slot);
    return kept;
}

void CloudSaves::NoteSyncStep(const Status& outcome)
{
    if (outcome)
        return;
    Warn("cloud synchronisation: {}", outcome.error().message);
    _syncFailed = true;
}

void CloudSaves::FinishSyncIfIdle()
{
    if (!IsSaveSyncing() && std::exchange(_needUpdateCellList, false))
        _owner.StartRoutine(RefreshDetails());
}

Routine CloudSaves::RefreshDetails()
{
    if (!co_await FetchCellList()) {
        EndWait(ESaveSyncingError::FAILED);
        co_return;
    }
    // A date that cannot be read was reported when the slot was synchronised.
    for (int slot = 0; slot < GameSave::totalSlot(); ++slot)
        if (const Cell* cell = _GetCell(slot); cell && HoldsSameSave(slot, *cell)) {
            NoteCloudCopy(slot, cell->checksum);
            (void)RecordDetails(slot, *cell);
        }
}

bool CloudSaves::IsSaveSyncing() const
{
    const auto awaited = [](const auto& entry) { return entry.second.awaited; };
    return std::ranges::any_of(_downloads, awaited) || std::ranges::any_of(_syncUploads, awaited);
}

void CloudSaves::SetIsSaveSyncing(bool syncing)
{
    if (syncing)
        return;
    _listPending = false;
    for (auto& [slot, download] : _downloads)
        download.awaited = false;
    for (auto& [slot, upload] : _syncUploads)
        upload.awaited = false;
}

void CloudSaves::RegisterSaveSyncingCallback(std::function<void()> onSuccess,
                                             std::function<void(ESaveSyncingError)> onFail, float timeout)
{
    _waiter = Waiter{std::move(onSuccess), std::move(onFail), timeout};
}

void CloudSaves::EndWait(ESaveSyncingError error)
{
    // Taken out first, because a callback may register the next waiter.
    const auto waiter = std::exchange(_waiter, std::nullopt);
    if (!waiter)
        return;
    if (error == ESaveSyncingError::NONE && waiter->onSuccess)
        waiter->onSuccess();
    else if (error != ESaveSyncingError::NONE && waiter->onFail)
        waiter->onFail(error);
}

} // namespace zarnok
