#include "standins/server/Message.h"

#include <fmt/chrono.h>

#include <charconv>
#include <chrono>

namespace zarnok::server {
namespace {

std::string Lookup(const std::map<std::string, std::string>& values, const std::string& name)
{
    const auto found = values.find(name);
    return found == values.end() ? std::string() : found->second;
}

Reply Envelope(int status, int code, std::string_view message, const Json& data)
{
    return Document({{"status", status}, {"code", code}, {"message", message}, {"data", data}});
}

} // namespace

std::string Request::Header(const std::string& lowerCaseName) const
{
    return Lookup(headers, lowerCaseName);
}

std::string Request::Param(const std::string& name) const
{
    return Lookup(params, name);
}

std::optional<std::int64_t> Request::IntParam(const std::string& name) const
{
    return ParseInt(Param(name));
}

Reply Document(const Json& document)
{
    return {.contentType = "application/json", .body = document.dump(-1, ' ', false, Json::error_handler_t::replace)};
}

Reply Success(const Json& data, int status)
{
    return Envelope(status, status, "Success", data);
}

Reply Refusal(int status, int code, std::string_view message)
{
    return Envelope(status, code, message, nullptr);
}

Reply HttpError(int status, std::string_view message)
{
    return {.status = status, .body = std::string(message)};
}

std::optional<std::int64_t> ParseInt(std::string_view text)
{
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    if (error != std::errc() || end != text.end())
        return std::nullopt;
    return value;
}

std::int64_t Now()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::string FormatDate(std::int64_t milliseconds)
{
    return fmt::format("{:%d/%m/%Y %H:%M:%S}", fmt::gmtime(static_cast<std::time_t>(milliseconds / 1000)));
}

} // namespace zarnok::server
