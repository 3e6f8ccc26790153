#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace zarnok::server {

using Json = nlohmann::ordered_json;

struct Request {
    /// "X-HTTP-Method-Override" has already been applied.
    std::string method;
    std::string path;
    /// The path and the query as they were sent.
    std::string target;
    /// By lower-case name.
    std::map<std::string, std::string> headers;
    /// Query values, form fields, multipart parts (files too) and the route's `{name}` segments.
    std::map<std::string, std::string> params;
    std::string body;
    /// The holder of the access token; set on routes of `Access::Player`.
    std::string playerId;

    /// Empty when absent.
    std::string Header(const std::string& lowerCaseName) const;
    /// Empty when absent.
    std::string Param(const std::string& name) const;
    std::optional<std::int64_t> IntParam(const std::string& name) const;
};

struct Reply {
    int status = 200;
    std::string contentType = "text/plain; charset=utf-8";
    std::string body;
    std::map<std::string, std::string> headers;
    /// Announces the whole body but hangs up halfway through it.
    bool cutShort = false;
};

/// A JSON answer without the envelope.
Reply Document(const Json& document);
/// The backend's envelope around `data`.
Reply Success(const Json& data, int status = 200);
/// The backend's way to say no: HTTP 200, with the verdict in the envelope.
Reply Refusal(int status, int code, std::string_view message);
Reply HttpError(int status, std::string_view message = {});

std::optional<std::int64_t> ParseInt(std::string_view text);

/// Milliseconds since 1970, UTC.
std::int64_t Now();
/// The backend's date text, "dd/MM/yyyy HH:mm:ss".
std::string FormatDate(std::int64_t milliseconds);

} // namespace zarnok::server
