// The backend's cloud-cell calls. An upload is a chain: create the cell if it is new, ask for a presigned form, post
// the file to storage, then put the cell's metadata.

#include "frame/config/GameConfigs.h"
#include "frame/utility/MyTime.h"
#include "platform/codec/Strings.h"
#include "platform/storage/Prefs.h"
#include "saves/cloud/CellUpload.h"

#include <fmt/chrono.h>

namespace zarnok {
namespace {

constexpr std::string_view CLOUD_SAVE_LAST_TIMESTAMP = "corvane_cloud_save_last_timestamp";

// The id is percent-encoded so that a slash or question mark in it stays part of one path segment.
// The result is relative: callers put BASE_CLOUD_URL in front.
std::string CellPath(const std::string& cellID)
{
    return "games/cloud/cells/" + strings::PercentEncode(cellID);
}

/// Adds the fields that both a new cell and its metadata end with.
http::Fields WithLabels(http::Fields fields, const CellUpload& upload)
{
    // Appended after whatever the caller passed in, so a form's own fields, such as the id and
    // checksum, stay in front.
    fields.emplace_back("platform", std::to_string(static_cast<int>(upload.os)));
    fields.emplace_back("lang", upload.language);
    fields.emplace_back("cheat", upload.cheat ? "True" : "False");
    // Read from the configuration when the form is built; the upload itself carries no category.
    fields.emplace_back("category", std::to_string(GameConfigs::indexGame()));
    return fields;
}

/// Storage wants the fields in the order of the answer, which `Json` does not keep.
http::Fields ReadPresignedFields(const std::string& body, const Json& data)
{
    http::Fields fields;
    // Parsed a second time only for the member order; the values still come from `data`.
    // Exceptions are off, so a body that does not parse has no "data" and yields no fields. For
    // example, members actionUrl, key, policy give the fields key, policy, in that order.
    const auto answer = nlohmann::ordered_json::parse(body, nullptr, false);
    if (const auto ordered = answer.find("data"); ordered != answer.end())
        for (const auto& member : ordered->items())
            if (member.key() != "actionUrl")
                fields.emplace_back(member.key(), json::GetString(data, member.key()));
    return fields;
}

} // namespace

void CorvaneSDK::GetGameCellList_New(OnSucceed<std::vector<GameCellDownloadDTO>> succeed, OnFailed failed)
{
    const auto read = [succeed = std::move(succeed)](const ResultMessage<Json>& envelope, const std::string&) {
        // The array is the data, or the "data" of a collection record there.
        const Json& array = envelope.data.is_object() ? json::Member(envelope.data, "data") : envelope.data;
        if (!array.is_array())
            return false;
        std::vector<GameCellDownloadDTO> cells;
        // Null items are skipped before an entry is added, so [A, null, B] gives A, B. One
        // unreadable record or missing id rejects the whole list: a cell's slot follows from its
        // place, and dropping a bad record would shift the cells behind it to other slots.
        for (const Json& item : array)
            if (!item.is_null() && (!ReadRecord(item, cells.emplace_back()) || cells.back().gameCellId.empty()))
                return false;
        if (succeed)
            succeed(std::move(cells));
        return true;
    };
    Exchange({http::Get(BASE_CLOUD_URL + "games/cloud/download/cells/data")}, read, std::move(failed));
}

void CorvaneSDK::CreateGameCell_New(const CellUpload& upload, OnSucceed<GameCellDTO> succeed, OnFailed failed)
{
    const auto read = [succeed = std::move(succeed)](const ResultMessage<Json>& envelope, const std::string&) {
        GameCellDTO cell;
        // Worked out before the record is moved into the callback, since the return value still
        // needs it. A cell without an id is useless here, because the later requests address the
        // cell by it.
        const bool usable = ReadRecord(envelope.data, cell) && !cell.gameCellId.empty();
        if (usable && succeed)
            succeed(std::move(cell));
        return usable;
    };
    http::Fields fields = WithLabels({}, upload);
    if (upload.place)
        fields.emplace_back("slot", std::to_string(*upload.place));
    Exchange({http::PostForm(BASE_CLOUD_URL + "games/cloud/cells", fields)}, read, std::move(failed));
}

void CorvaneSDK::UploadSave_New(const CellUpload& upload, OnSucceed<GameCellDTO> succeed, OnFailed failed)
{
    if (!CheckSignedIn(failed))
        return;
    // The detour creates the cell and then calls this method again with the new id.
    // CreateGameCell_New only succeeds with a non-empty id, so the second pass goes on to the form
    // and cannot loop.
    if (upload.cellID.empty())
        return ProcessCreateGameCell_New(upload, std::move(succeed), std::move(failed));

    // Captures copies, because the answer may come after the caller's arguments are gone.
    const auto read = [=, this](const ResultMessage<Json>& envelope, const std::string& body) {
        const std::string actionUrl = json::GetString(envelope.data, "actionUrl");
        if (!actionUrl.empty())
            ProcessUploadSave_New(upload, actionUrl, ReadPresignedFields(body, envelope.data), succeed, failed);
        return !actionUrl.empty();
    };
    const std::string path = "games/cloud/upload/header/cells/" + strings::PercentEncode(upload.cellID);
    Exchange({http::Get(BASE_CLOUD_URL + path)}, read, failed);
}

void CorvaneSDK::ProcessCreateGameCell_New(CellUpload upload, OnSucceed<GameCellDTO> succeed, OnFailed failed)
{
    // Mutable because the new id is written into the lambda's own copy of the upload, which then
    // drives the rest of the chain.
    const auto created = [=, this](const GameCellDTO& cell) mutable {
        upload.cellID = cell.gameCellId;
        UploadSave_New(upload, succeed, failed);
    };
    CreateGameCell_New(upload, created, failed);
}

void CorvaneSDK::ProcessUploadSave_New(const CellUpload& upload, const std::string& actionUrl,
                                       const http::Fields& fields, OnSucceed<GameCellDTO> succeed, OnFailed failed)
{
    // Bytes that the caller has already read take precedence over the file, so what is sent
    // matches the checksum computed from them even if the file has changed since. When reading
    // fails, ReadFileToUpload has already told `failed`, hence the bare return.
    auto file = upload.bytes ? upload.bytes : ReadFileToUpload(upload.localFilePath, failed);
    if (!file)
        return;
    std::vector<http::Part> parts;
    for (const auto& [name, value] : fields)
        parts.push_back({name, value});
    parts.push_back({"Content-Type", "text/plain"});
    parts.push_back({"file", std::move(*file), upload.cellID, "application/octet-stream"});

    // Storage is not the backend: it gets no credentials and answers without the envelope.
    http::Send(this, http::PostMultipart(actionUrl, std::move(parts)), [=, this](const http::Response& response) {
        // The metadata follows only once storage has accepted the file. A failed post ends the
        // chain here, and the cell keeps the checksum it had.
        if (response)
            ProcessUploadSaveData_New(upload, succeed, failed);
        else if (failed)
            failed(ERR_EXCEPTION, response.error);
    });
}

void CorvaneSDK::ProcessUploadSaveData_New(const CellUpload& upload, OnSucceed<GameCellDTO> succeed, OnFailed failed)
{
    http::Fields form = WithLabels({{"id", upload.cellID},
                                    {"checksum", upload.checksum},
                                    {"hoursNumber", std::to_string(upload.hoursNumber)},
                                    {"updateDate", std::to_string(upload.dateUpdate)}},
                                   upload);
    // An empty value is sent too: it says that the cell was last seen without a save, whereas no
    // field at all says that nothing is known.
    if (upload.replaces)
        form.emplace_back("replaces", *upload.replaces);
    const auto read = [succeed = std::move(succeed), failed,
                       checksum = upload.checksum](const ResultMessage<Json>& envelope, const std::string&) {
        // An answer without a record confirms no upload either.
        GameCellDTO cell{.status = NOT_UPLOADED};
        // With null data the status stays NOT_UPLOADED, which skips the checksum comparison and
        // reaches `succeed`. The caller tells the two apart by the status: _UploadFileSave then
        // repeats the chain, up to four attempts in all (0 to kRetries).
        if (!envelope.data.is_null() && !ReadRecord(envelope.data, cell))
            return false;
        // The record is the cell as stored: under another checksum, storage holds some other file than this save.
        if (cell.status != NOT_UPLOADED && !strings::EqualsIgnoreCase(cell.checksum, checksum)) {
            if (failed)
                failed(ERR_EXCEPTION, "The cloud holds another file than the save sent");
            // True although the upload failed: the answer has been dealt with, and `failed` has
            // already been called with its own message.
            return true;
        }
        SaveCloudSaveTimestamp();
        if (succeed)
            succeed(std::move(cell));
        return true;
    };
    Exchange({.request = http::PostForm(BASE_CLOUD_URL + CellPath(upload.cellID), form), .methodOverride = "PUT"}, read,
             failed);
}

void CorvaneSDK::DeleteSave_New(const std::string& cellID, OnSucceed<GameCellDTO> succeed, OnFailed failed)
{
    Send({.request = http::PostForm(BASE_CLOUD_URL + CellPath(cellID), {{"gameCellId", cellID}}),
          .methodOverride = "DELETE"},
         std::move(succeed), std::move(failed));
}

void CorvaneSDK::SaveCloudSaveTimestamp()
{
    // The clock counts milliseconds and time_t seconds, so 1500 becomes 1. The text is in the
    // device's local time and carries no zone.
    const std::time_t now = MyTime::CurrentUnixTime() / 1000;
    prefs::SetString(CLOUD_SAVE_LAST_TIMESTAMP, fmt::format("{:%m/%d/%Y %H:%M:%S}", fmt::localtime(now)));
}

bool CorvaneSDK::CheckSignedIn(const OnFailed& failed) const
{
    // The result does not depend on the callback: without one the caller is still stopped, only
    // silently.
    if (!_isAuthenticated && failed)
        failed(ERR_UNAUTHORIZE, "Unauthorized");
    return _isAuthenticated;
}

std::optional<std::string> CorvaneSDK::ReadFileToUpload(const std::filesystem::path& path, const OnFailed& failed)
{
    // Only a failed read counts as not found. A file read as empty is returned as an empty string,
    // which the caller's check for a value lets through.
    if (Result<std::string> bytes = files::Read(path))
        return std::move(*bytes);
    if (failed)
        failed(ERR_FILE_NOT_FOUND, "File not found");
    return std::nullopt;
}

} // namespace zarnok
