/*
 * Feeds arbitrary text to the readers of backend answers. The envelope is read first, and its data
 * is then tried as each record type, whichever type it was meant to be.
 */
#include "backend/Records.h"
#include "frame/config/GameConfigs.h"
#include "tests/fuzz/Fuzz.h"

namespace zarnok {
namespace {

template <class... Records>
void ReadAsEach(const Json& data)
{
    // Taking the record by value gives each type a fresh, writable object to be filled.
    const auto read = [&](auto record) { return ReadRecord(data, record); };
    (read(Records{}), ...);
}

} // namespace

void Fuzz(std::string_view input)
{
    GameConfigs::IsValidCountryIndex(input);

    ResultMessage<Json> envelope;
    if (!ReadRecord(json::Parse(input).value_or(Json()), envelope))
        return;
    // Whatever data was accepted must still be valid JSON once written out.
    Check(json::Parse(json::Write(envelope.data)).has_value());
    ReadAsEach<int, std::string, ForceUpdateResponse, LoobyDataResult, std::vector<GameCellDownloadDTO>, GameCellDTO,
               CloudCellCollection, CloudCellUploadResult, CloudControllerConfigResult, CloudGameDataCollection>(
        envelope.data);
    if (TokenResult token; ReadRecord(envelope.data, token))
        ParseBackendDate(token.expireDate);
    if (GameCellDTO cell; ReadRecord(envelope.data, cell))
        ParseCellDate(cell.dateUpdate);
}

} // namespace zarnok
