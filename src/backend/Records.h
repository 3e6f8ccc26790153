#pragma once

#include "platform/codec/Json.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What the backend's answers carry. Each field has the name of its JSON key; an absent key leaves the default.
namespace zarnok {

/// The envelope around every answer of the API.
template <class T>
struct ResultMessage {
    int status = 0;
    int code = 0;
    std::string message;
    T data{};
};

struct TokenResult {
    std::string accessToken;
    std::string refreshToken;
    /// See `ParseBackendDate`.
    std::string expireDate;
    /// Milliseconds since 1970, in decimal.
    std::string time;
};

struct ForceUpdateResponse {
    bool supported = false;
    std::string downloadUrl;
    int version = 0;
};

/// Where the relay server for a room is, and the token that lets this player in.
struct LoobyDataResult {
    std::string domain;
    int port = 0;
    std::string token;
    std::int64_t expiredTime = 0;
};

struct GameCellDownloadDTO {
    std::string gameCellId;
    std::string dateUpdate;
    std::string checksum;
    std::string url;
    std::string lang;
    std::string cheat;
    std::string category;
};

struct GameCellDTO {
    std::string checksum;
    std::string dateCreate;
    std::string dateUpdate;
    std::string gameCellId;
    int hoursNumber = 0;
    std::string platformOS;
    std::string status;
    std::string lang;
    std::string cheat;
    std::string category;
};

// The records of the older cloud calls.

struct CloudCellDataResult {
    std::string _id;
    std::string gameDataId;
    std::string datePlayUpdate;
    std::string fileUrl;
    std::string checkSum;
    int hoursNumber = 0;
    std::string platformOS;
    std::string status;
    bool flagSaveAmazonS3 = false;
};

struct CloudCellCollection {
    std::vector<CloudCellDataResult> datas;
};

struct CloudCellUploadResult {
    std::string datePlayUpdate;
    std::string fileUrl;
    std::string cellName;
    std::string id;
};

struct CloudControllerConfigResult {
    std::string _id;
    std::string gameDataId;
    std::string userId;
    std::string status;
    std::string fileUrl;
};

/// The two answers have the same keys.
using CloudControllerConfigUploadResult = CloudControllerConfigResult;

struct CloudGameDataResult {
    std::string _id;
    std::string gameId;
    std::string userId;
    std::string status;
};

struct CloudGameDataCollection {
    std::vector<CloudGameDataResult> datas;
};

// Each fills `out` from `value`, or returns false when that is not this kind of thing at all.
bool ReadRecord(const Json& value, int& out);
bool ReadRecord(const Json& value, std::string& out);
/// Needs a "status".
bool ReadRecord(const Json& value, ResultMessage<Json>& out);
bool ReadRecord(const Json& value, TokenResult& out);
/// Needs "supported", whose default would lock the player out.
bool ReadRecord(const Json& value, ForceUpdateResponse& out);
bool ReadRecord(const Json& value, LoobyDataResult& out);
bool ReadRecord(const Json& value, GameCellDownloadDTO& out);
bool ReadRecord(const Json& value, GameCellDTO& out);
bool ReadRecord(const Json& value, CloudCellDataResult& out);
bool ReadRecord(const Json& value, CloudCellCollection& out);
bool ReadRecord(const Json& value, CloudCellUploadResult& out);
bool ReadRecord(const Json& value, CloudControllerConfigResult& out);
bool ReadRecord(const Json& value, CloudGameDataResult& out);
bool ReadRecord(const Json& value, CloudGameDataCollection& out);

template <class T>
bool ReadRecord(const Json& value, std::vector<T>& out)
{
    if (!value.is_array())
        return false;
    out.clear();
    for (const Json& item : value)
        if (!ReadRecord(item, out.emplace_back()))
            return false;
    return true;
}

/// Milliseconds since 1970 for exactly "dd/MM/yyyy HH:mm:ss", taken as UTC.
std::optional<std::int64_t> ParseBackendDate(std::string_view text);
/// A cell's date. Besides that pattern, a backend may well answer with the milliseconds that the app sent it, or in
/// ISO 8601 ("2024-02-29T13:04:05.250Z", "+01:00", no zone for UTC).
std::optional<std::int64_t> ParseCellDate(std::string_view text);

} // namespace zarnok
