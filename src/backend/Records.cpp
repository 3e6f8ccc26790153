/*
 * Turns the backend's JSON into plain records and its date texts into milliseconds since 1970. An
 * answer is read in two steps: the envelope first, with its data left as JSON, then that data by
 * the overload for the record the caller expects. The result tells whether the value was of the
 * right kind, not whether its fields were filled. The date parsers share ToMilliseconds, which
 * checks the calendar, and give an empty result for text they cannot read.
 */
#include "backend/Records.h"

#include "platform/codec/Strings.h"

#include <re2/re2.h>

#include <chrono>

namespace zarnok {

bool ReadRecord(const Json& value, int& out)
{
    const auto number = json::AsInt(value);
    // Written on failure too, so a caller's earlier value does not survive a value that is no
    // number.
    out = number.value_or(0);
    return number.has_value();
}

bool ReadRecord(const Json& value, std::string& out)
{
    const auto text = json::AsString(value);
    out = text.value_or("");
    return text.has_value();
}

// Only the status decides the result. A missing message or data passes, so the code that knows the
// expected record has to check the data itself.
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
    // An empty object passes with empty fields. Callers test what they cannot do without, as
    // Authenticate does with accessToken.
    return value.is_object();
}

bool ReadRecord(const Json& value, ForceUpdateResponse& out)
{
    out.supported = json::GetBool(value, "supported");
    out.downloadUrl = json::GetString(value, "downloadUrl");
    out.version = json::GetInt(value, "version");
    // The field alone cannot tell a missing "supported" from a false one, so the key is looked up
    // again and must hold a real boolean.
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

// The list is read by the vector template, which stops at the first entry that is not an object.
// One bad entry therefore fails the whole collection, and out keeps the entries read up to then.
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

namespace {

/// The last moment of the year 9999.
constexpr std::int64_t kLatestTime = 253'402'300'799'999;

// Takes the parts as UTC. The patterns let through days such as 31/04 or 29/02/2023, so the
// calendar check here is what refuses them. One hour into 2 January 1970 gives 86,400,000 +
// 3,600,000 = 90,000,000. The time of day is at most 86,399,000, which fits an int.
std::optional<std::int64_t> ToMilliseconds(int year, int month, int day, int hour, int minute, int second)
{
    const auto date = std::chrono::year(year) / month / day;
    if (!date.ok())
        return std::nullopt;
    const std::chrono::milliseconds midnight = std::chrono::sys_days(date).time_since_epoch();
    return midnight.count() + ((hour * 60 + minute) * 60 + second) * 1000;
}

// Reads the clock time as if it were UTC, then subtracts the zone's offset: 13:04:05 at +01:00
// becomes 12:04:05 UTC. With "Z" or no zone the groups stay empty and the offset is 0.
std::optional<std::int64_t> ParseIsoDate(std::string_view text)
{
    static const RE2 pattern(R"((\d{4})-(\d\d)-(\d\d)[T ]([01]\d|2[0-3]):([0-5]\d):([0-5]\d)(?:\.(\d{1,9}))?)"
                             R"((?:Z|([+-])([01]\d|2[0-3]):?([0-5]\d))?)");
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    // Groups that may not take part are read as text: an empty one is no number.
    std::string fraction, sign, zoneHours, zoneMinutes;
    if (!RE2::FullMatch(text, pattern, &year, &month, &day, &hour, &minute, &second, &fraction, &sign, &zoneHours,
                        &zoneMinutes))
        return std::nullopt;
    const auto local = ToMilliseconds(year, month, day, hour, minute, second);
    if (!local)
        return std::nullopt;
    const auto number = [](const std::string& digits) { return strings::ParseInt64(digits).value_or(0); };
    // "+05:30" gives (5 * 60 + 30) * 60,000 = 19,800,000. With a minus sign the value is negative,
    // so subtracting it below moves the time forward.
    const std::int64_t zone = (sign == "-" ? -1 : 1) * (number(zoneHours) * 60 + number(zoneMinutes)) * 60'000;
    // The padding makes the fraction count as milliseconds: "5" becomes "500", "25" becomes "250",
    // and a missing fraction becomes "00", which is 0. Digits after the third are cut off, not
    // rounded.
    return *local + number((fraction + "00").substr(0, 3)) - zone;
}

} // namespace

std::optional<std::int64_t> ParseBackendDate(std::string_view text)
{
    // The day comes first, so "05/03/2024 00:00:00" is 5 March. The match covers the whole text,
    // and an hour of 24 or a second of 60 is refused.
    static const RE2 pattern(R"((\d\d)/(\d\d)/(\d{4}) ([01]\d|2[0-3]):([0-5]\d):([0-5]\d))");
    int day = 0, month = 0, year = 0, hour = 0, minute = 0, second = 0;
    if (!RE2::FullMatch(text, pattern, &day, &month, &year, &hour, &minute, &second))
        return std::nullopt;
    return ToMilliseconds(year, month, day, hour, minute, second);
}

std::optional<std::int64_t> ParseCellDate(std::string_view text)
{
    if (const auto date = ParseBackendDate(text))
        return date;
    // The range applies to bare numbers only; a written date before 1970 comes out negative. A
    // number outside the range goes on to ParseIsoDate, which refuses it for lack of dashes, so
    // the result is empty.
    if (const auto milliseconds = strings::ParseInt64(text);
        milliseconds && *milliseconds >= 0 && *milliseconds <= kLatestTime)
        return milliseconds;
    return ParseIsoDate(text);
}

} // namespace zarnok
