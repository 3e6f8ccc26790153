#pragma once

#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

/// The HTTP client. Transfers run on a thread of their own, so no call here waits for the network.
///
/// Every request ends: it fails at once while the device is unreachable, and after `httpTimeoutSeconds` (a setting)
/// without progress. Certificates are always verified. Headers and bodies never follow a redirect to another origin.
namespace zarnok::http {

enum class Method { Get, Post };

/// Names and values, sent in this order.
using Fields = std::vector<std::pair<std::string, std::string>>;

/// One part of a multipart form; a file when it has a file name.
struct Part {
    std::string name;
    std::string content;
    std::string fileName;
    std::string contentType;
};

struct Request {
    Method method = Method::Get;
    std::string url;
    Fields headers;
    std::string body;
    /// When there are any, they are the body.
    std::vector<Part> parts;
    /// Addresses may come from a server, so only http and https are fetched unless this is set.
    bool allowFileUrl = false;
};

Request Get(std::string url);
Request GetFile(const std::filesystem::path& path);
Request PostForm(std::string url, const Fields& fields);
Request PostMultipart(std::string url, std::vector<Part> parts);

/// "name=value&name=value", escaped: a query or a form body.
std::string Encode(const Fields& fields);

struct Response {
    /// 0 when no answer came, and for a file.
    int status = 0;
    std::string body;
    std::string contentType;
    /// Where the redirects ended.
    std::string url;
    /// Empty unless the transfer failed or the status is 400 or more.
    std::string error;

    explicit operator bool() const { return error.empty(); }
};

/// Calls `done` once, on the main thread in a later frame, unless `owner` is gone by then.
void Send(const Tracked* owner, Request request, std::function<void(Response)> done);

/// `const auto response = co_await http::Fetch(http::Get(url));` The transfer is dropped when the routine is stopped.
Task<Response> Fetch(Request request);

/// Calls `done` once on the network thread, where it must not linger. Safe from any thread.
void SendInBackground(Request request, std::function<void(Response)> done);

/// Adds a PEM certificate to those trusted for these hosts ("name" or "name:port"), and for no others.
void TrustCertificate(const std::string& pem, const std::vector<std::string>& hosts);

} // namespace zarnok::http
