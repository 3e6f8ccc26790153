// The older cloud calls. A player's cells and controller configuration hang under a game-data record, which each run
// first finds or creates.

#include "backend/CorvaneSDK.h"
#include "platform/storage/Prefs.h"

#include <array>

namespace zarnok {
namespace {

constexpr std::string_view GAME_DATA_STRING = "corvane_game_data_id";

// The names stand in the order of the enum's values, so value 2 gives "iOS". A value past the end
// makes `at` throw `std::out_of_range`.
std::string PlatformName(CorvaneSDK::PlatformOS os)
{
    constexpr std::array kNames{"UNKNOWN", "PC", "iOS", "Android"};
    return kNames.at(static_cast<std::size_t>(os));
}

/// Hands on only the id of the record that a step has created.
template <class Record>
CorvaneSDK::OnSucceed<Record> ToId(CorvaneSDK::OnSucceed<std::string> next, CorvaneSDK::OnFailed failed)
{
    // An answer that arrives without an id counts as a failure, since the next step would
    // otherwise send a request for a record with an empty id.
    return [next = std::move(next), failed = std::move(failed)](const Record& record) {
        if (!record._id.empty())
            next(record._id);
        else if (failed)
            failed(CorvaneSDK::ERR_EXCEPTION, "Exception");
    };
}

} // namespace

CorvaneSDK::Call CorvaneSDK::OlderGet(const std::string& path, const http::Fields& query) const
{
    // The call's name is appended to `BASE_CLOUD_URL` as it stands, so the base must bring any
    // separator itself.
    return {.request = http::Get(BASE_CLOUD_URL + path + "?" + http::Encode(query)), .onlyStatus200 = true};
}

CorvaneSDK::Call CorvaneSDK::OlderPost(const std::string& path, const http::Fields& form) const
{
    return {.request = http::PostForm(BASE_CLOUD_URL + path, form), .onlyStatus200 = true};
}

template <class T>
void CorvaneSDK::OlderUpload(const std::string& path, const std::filesystem::path& file, const http::Fields& form,
                             OnSucceed<T> succeed, OnFailed failed)
{
    // The whole file is read into memory before anything is sent. The reader gets `failed` itself,
    // so this method only returns when there are no bytes.
    auto bytes = ReadFileToUpload(file, failed);
    if (!bytes)
        return;
    std::vector<http::Part> parts{{"file", std::move(*bytes), "save", "text/plain"}};
    for (const auto& [name, value] : form)
        parts.push_back({name, value});
    Send({.request = http::PostMultipart(BASE_CLOUD_URL + path, std::move(parts)), .onlyStatus200 = true},
         std::move(succeed), std::move(failed));
}

std::optional<std::string> CorvaneSDK::GameDataID()
{
    // A missing key gives `nullopt`, which keeps "nothing stored" apart from a stored empty text.
    return prefs::HasKey(GAME_DATA_STRING) ? std::optional(prefs::GetString(GAME_DATA_STRING)) : std::nullopt;
}

// Wraps a step that needs the game-data record into a handler for the answer that brings it. The
// id is set in memory and in the preferences before `next` runs, because the requests that follow
// read `gameDataID`. An answer without an id goes to `failed` and leaves the stored id as it was.
CorvaneSDK::OnSucceed<CloudGameDataResult> CorvaneSDK::KeepGameData(std::function<void()> next, OnFailed failed)
{
    const auto keep = [this, next = std::move(next)](const std::string& id) {
        gameDataID = id;
        prefs::SetString(GAME_DATA_STRING, id);
        prefs::Save();
        next();
    };
    return ToId<CloudGameDataResult>(keep, std::move(failed));
}

void CorvaneSDK::GetGameData(OnSucceed<CloudGameDataResult> succeed, OnFailed failed)
{
    // The backend answers with a list, or with the one record itself.
    const auto read = [succeed = std::move(succeed)](const ResultMessage<Json>& envelope, const std::string&) {
        // When the answer is a list, its first record is taken. When neither shape fits, the
        // record goes on without an id, and the check behind `KeepGameData` turns that into a
        // failure.
        CloudGameDataResult record;
        if (CloudGameDataCollection list; ReadRecord(envelope.data, list) && !list.datas.empty())
            record = list.datas.front();
        else
            ReadRecord(envelope.data, record);
        succeed(record);
        return true;
    };
    Exchange(OlderPost("gameDataInfo", {{"gameInfoId", gameInfoID}}), read, std::move(failed));
}

// Runs `next` at once when an id is known in memory, and otherwise asks for a new record without
// looking for an existing one. A player's existing record is therefore used only when
// `GetGameCellList` has found it first in this run, as `CloudSaveManager` does before its uploads.
void CorvaneSDK::CreateGameDataID(std::function<void()> next, OnFailed failed)
{
    if (!gameDataID.empty())
        return next();
    Send(OlderPost("createGameData", {{"gameInfoId", gameInfoID}}), KeepGameData(std::move(next), failed), failed);
}

// The new cell is attached to `gameDataID`, which must be set by now. `WithRecord` sees to that.
void CorvaneSDK::CreateGameCell(OnSucceed<std::string> created, const OnFailed& failed)
{
    Send(OlderPost("createGameCell", {{"gameDataId", gameDataID}}),
         ToId<CloudCellDataResult>(std::move(created), failed), failed);
}

void CorvaneSDK::CreateControllerCfg(OnSucceed<std::string> created, const OnFailed& failed)
{
    Send(OlderPost("createControllerConfig", {{"gameDataId", gameDataID}}),
         ToId<CloudControllerConfigResult>(std::move(created), failed), failed);
}

// Runs `next` with the id of a record that exists, creating what is missing in order: the game
// data first, because the new record hangs under it, then the record itself when `id` is empty. An
// upload with no ids known thus sends `createGameData`, `createGameCell` and `saveGameCell`, and
// one with both known sends only the last.
void CorvaneSDK::WithRecord(std::string id, CreateRecord create, OnSucceed<std::string> next, OnFailed failed)
{
    // The captures are copies, because the answers can come after this call has returned.
    const auto haveGameData = [=, this] {
        if (id.empty())
            (this->*create)(next, failed);
        else
            next(id);
    };
    CreateGameDataID(haveGameData, failed);
}

void CorvaneSDK::GetListGameCell(OnSucceed<std::vector<CloudCellDataResult>> succeed, OnFailed failed)
{
    const auto listed = [succeed = std::move(succeed)](CloudCellCollection cells) {
        if (succeed)
            succeed(std::move(cells.datas));
    };
    Send<CloudCellCollection>(OlderGet("getGameCellByGameData", {{"gameDataId", gameDataID}}), listed,
                              std::move(failed));
}

// The list request needs `gameDataID`, so an unknown one is looked up first and kept for later
// calls. The lookup creates nothing: an answer without a record ends in `failed`, not in an empty
// list.
void CorvaneSDK::GetGameCellList(OnSucceed<std::vector<CloudCellDataResult>> succeed, OnFailed failed)
{
    const auto list = [=, this] { GetListGameCell(succeed, failed); };
    if (gameDataID.empty())
        GetGameData(KeepGameData(list, failed), failed);
    else
        list();
}

void CorvaneSDK::GetGameCellInfo(const std::string& cellId, OnSucceed<CloudCellDataResult> succeed, OnFailed failed)
{
    Send(OlderGet("getGameCell", {{"gameCellId", cellId}}), std::move(succeed), std::move(failed));
}

void CorvaneSDK::DeleteSave(const std::string& cellID, OnSucceed<CloudGameDataResult> succeed, OnFailed failed)
{
    Send(OlderPost("deleteGameCell", {{"gameCellId", cellID}}), std::move(succeed), std::move(failed));
}

void CorvaneSDK::UploadSave(const std::filesystem::path& localFilePath, const std::string& cellID, int hoursPlayed,
                            PlatformOS os, OnSucceed<CloudCellUploadResult> succeed, OnFailed failed)
{
    // The sign-in is checked before anything else, so a player who is signed out gets neither a
    // new record nor a new timestamp.
    if (!CheckSignedIn(failed))
        return;
    SaveCloudSaveTimestamp();
    // Capturing by value copies the path behind the reference, so it outlives the caller's
    // argument while the records are being made.
    const auto upload = [=, this](const std::string& id) {
        ProcessUploadSave(localFilePath, id, hoursPlayed, os, succeed, failed);
    };
    WithRecord(cellID, &CorvaneSDK::CreateGameCell, upload, failed);
}

void CorvaneSDK::ProcessUploadSave(const std::filesystem::path& localFilePath, const std::string& cellID,
                                   int hoursPlayed, PlatformOS os, OnSucceed<CloudCellUploadResult> succeed,
                                   OnFailed failed)
{
    const http::Fields form{
        {"gameCellId", cellID}, {"hoursNumber", std::to_string(hoursPlayed)}, {"platformOs", PlatformName(os)}};
    // The file is read only now, after the cell exists, so it must stay in place until then. If
    // the read fails, a new cell remains without a file, which `SyncSlot` treats as a cell to
    // upload into.
    OlderUpload("saveGameCell", localFilePath, form, std::move(succeed), std::move(failed));
}

void CorvaneSDK::GetControllerCongifInfo(const std::string& controllerConfigID,
                                         OnSucceed<CloudControllerConfigResult> succeed, OnFailed failed)
{
    Send(OlderGet("getControllerConfig", {{"controllerConfigId", controllerConfigID}}), std::move(succeed),
         std::move(failed));
}

void CorvaneSDK::UploadControllerConfig(const std::filesystem::path& localFilePath,
                                        const std::string& controllerConfigID,
                                        OnSucceed<CloudControllerConfigUploadResult> succeed, OnFailed failed)
{
    if (!CheckSignedIn(failed))
        return;
    const auto upload = [=, this](const std::string& id) {
        ProcessUploadControllerCfg(localFilePath, id, succeed, failed);
    };
    // Works like `UploadSave`, with a controller configuration in place of a cell: an empty id
    // creates one under the game data first.
    WithRecord(controllerConfigID, &CorvaneSDK::CreateControllerCfg, upload, failed);
}

void CorvaneSDK::ProcessUploadControllerCfg(const std::filesystem::path& localFilePath,
                                            const std::string& controllerConfigID,
                                            OnSucceed<CloudControllerConfigUploadResult> succeed, OnFailed failed)
{
    OlderUpload("updateControllerConfig", localFilePath, {{"controllerConfigId", controllerConfigID}},
                std::move(succeed), std::move(failed));
}

} // namespace zarnok
