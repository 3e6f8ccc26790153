#include "backend/Records.h"

#include <re2/re2.h>

#include <chrono>

namespace zarnok {

bool ReadRecord(const Json& value, int& out)
{
    const auto number = json::AsInt(value);
    out = number.value_or(0);
    return number.has_value();
}

bool ReadRecord(const Json& value, std::string& out)
{
    const auto text = json::AsString(value);
    out = text.value_or("");
    return text.has_value();
}

bool ReadRecord(const Json& value, ResultMessage<Json>& out)
{
    out.code = json::GetInt(value, "code");
    out.message = json::GetString(value, "message");
    out.data = json::Member(value, "data");
    return ReadRecord(json::Member(value, "status"), out.status);
}

bool ReadRecord(const Json& value, TokenResult& out)
{
    out.accessToken = json::GetString(value, "accessToken");
    out.refreshToken = json::GetString(value, "refreshToken");
    out.expireDate = json::GetString(value, "expireDate");
    out.time = json::GetString(value, "time");
    return value.is_object();
}

bool ReadRecord(const Json& value, ForceUpdateResponse& out)
{
    out.supported = json::GetBool(value, "supported");
    out.downloadUrl = json::GetString(value, "downloadUrl");
    out.version = json::GetInt(value, "version");
    return json::AsBool(json::Member(value, "supported")).has_value();
}

bool ReadRecord(const Json& value, LoobyDataResult& out)
{
    out.domain = json::GetString(value, "domain");
    out.port = json::GetInt(value, "port");
    out.token = json::GetString(value, "token");
    out.expiredTime = json::GetInt64(value, "expiredTime");
    return value.is_object();
}

bool ReadRecord(const Json& value, GameCellDownloadDTO& out)
{
    out.gameCellId = json::GetString(value, "gameCellId");
    out.dateUpdate = json::GetString(value, "dateUpdate");
    out.checksum = json::GetString(value, "checksum");
    out.url = json::GetString(value, "url");
    out.lang = json::GetString(value, "lang");
    out.cheat = json::GetString(value, "cheat");
    out.category = json::GetString(value, "category");
    return value.is_object();
}

bool ReadRecord(const Json& value, GameCellDTO& out)
{
    out.checksum = json::GetString(value, "checksum");
    out.dateCreate = json::GetString(value, "dateCreate");
    out.dateUpdate = json::GetString(value, "dateUpdate");
    out.gameCellId = json::GetString(value, "gameCellId");
    out.hoursNumber = json::GetInt(value, "hoursNumber");
    out.platformOS = json::GetString(value, "platformOS");
    out.status = json::GetString(value, "status");
    out.lang = json::GetString(value, "lang");
    out.cheat = json::GetString(value, "cheat");
    out.category = json::GetString(value, "category");
    return value.is_object();
}

bool ReadRecord(const Json& value, CloudCellDataResult& out)
{
    out._id = json::GetString(value, "_id");
    out.gameDataId = json::GetString(value, "gameDataId");
    out.datePlayUpdate = json::GetString(value, "datePlayUpdate");
    out.fileUrl = json::GetString(value, "fileUrl");
    out.checkSum = json::GetString(value, "checkSum");
    out.hoursNumber = json::GetInt(value, "hoursNumber");
    out.platformOS = json::GetString(value, "platformOS");
    out.status = json::GetString(value, "status");
    out.flagSaveAmazonS3 = json::GetBool(value, "flagSaveAmazonS3");
    return value.is_object();
}

bool ReadRecord(const Json& value, CloudCellCollection& out)
{
    return ReadRecord(json::Member(value, "datas"), out.datas);
}

bool ReadRecord(const Json& value, CloudCellUploadResult& out)
{
    out.datePlayUpdate = json::GetString(value, "datePlayUpdate");
    out.fileUrl = json::GetString(value, "fileUrl");
    out.cellName = json::GetString(value, "cellName");
    out.id = json::GetString(value, "id");
    return value.is_object();
}

bool ReadRecord(const Json& value, CloudControllerConfigResult& out)
{
    out._id = json::GetString(value, "_id");
    out.gameDataId = json::GetString(value, "gameDataId");
    out.userId = json::GetString(value, "userId");
    out.status = json::GetString(value, "status");
    out.fileUrl = json::GetString(value, "fileUrl");
    return value.is_object();
}

bool ReadRecord(const Json& value, CloudGameDataResult& out)
{
    out._id = json::GetString(value, "_id");
    out.gameId = json::GetString(value, "gameId");
    out.userId = json::GetString(value, "userId");
    out.status = json::GetString(value, "status");
    return value.is_object();
}

bool ReadRecord(const Json& value, CloudGameDataCollection& out)
{
    return ReadRecord(json::Member(value, "datas"), out.datas);
}

std::optional<std::int64_t> ParseBackendDate(std::string_view text)
{
    static const RE2 pattern(R"((\d\d)/(\d\d)/(\d{4}) ([01]\d|2[0-3]):([0-5]\d):([0-5]\d))");
    int day = 0, month = 0, year = 0, hour = 0, minute = 0, second = 0;
    if (!RE2::FullMatch(text, pattern, &day, &month, &year, &hour, &minute, &second))
        return std::nullopt;
    const auto date = std::chrono::year(year) / month / day;
    if (!date.ok())
        return std::nullopt;
    const std::chrono::milliseconds midnight = std::chrono::sys_days(date).time_since_epoch();
    return midnight.count() + ((hour * 60 + minute) * 60 + second) * 1000;
}

} // namespace zarnok
