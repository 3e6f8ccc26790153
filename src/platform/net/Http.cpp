/*
 * Builds requests and submits them for transfer, differing in how the response comes back. `Send`
 * and `Fetch` deliver it through a task posted to the main thread, while `SendInBackground` hands
 * its callback over unchanged, so that callback must not count on the main thread.
 */
#include "platform/net/Http.h"

#include "platform/codec/Strings.h"
#include "platform/net/HttpTransfer.h"

namespace zarnok::http {
namespace {

std::function<void(Response)> OnMainThread(std::function<void(Response)> done)
{
    return [done = std::move(done)](Response response) mutable {
        // Moving `done` into the task makes the wrapper good for one call.
        mainthread::Post([done = std::exchange(done, nullptr), response = std::move(response)]() mutable {
            done(std::move(response));
        });
    };
}

// The flag is shared because the transfer may outlast the coroutine that waits for it.
struct CancelOnExit {
    std::shared_ptr<std::atomic<bool>> flag = std::make_shared<std::atomic<bool>>();
    ~CancelOnExit() { *flag = true; }
};

} // namespace

Request Get(std::string url)
{
    return {.url = std::move(url)};
}

Request GetFile(const std::filesystem::path& path)
{
    std::error_code ignored;
    const auto escaped = strings::PercentEncode(std::filesystem::absolute(path, ignored).string());
    return {.url = "file://" + strings::ReplaceAll(escaped, "%2F", "/"), .allowFileUrl = true};
}

Request PostForm(std::string url, const Fields& fields)
{
    return {.method = Method::Post,
            .url = std::move(url),
            .headers = {{"Content-Type", "application/x-www-form-urlencoded"}},
            .body = Encode(fields)};
}

Request PostMultipart(std::string url, std::vector<Part> parts)
{
    return {.method = Method::Post, .url = std::move(url), .parts = std::move(parts)};
}

std::string Encode(const Fields& fields)
{
    std::string text;
    for (const auto& [name, value] : fields)
        text += (text.empty() ? "" : "&") + strings::PercentEncode(name) + "=" + strings::PercentEncode(value);
    return text;
}

void Send(const Tracked* owner, Request request, std::function<void(Response)> done)
{
    // The guard is inside the wrapper, so it runs on the main thread together with `done`. `owner`
    // must not be null.
    SendInBackground(std::move(request), OnMainThread(owner->Guard(std::move(done))));
}

Task<Response> Fetch(Request request)
{
    const CancelOnExit cancel;
    Completion<Response> completion;
    detail::Submit({.request = std::move(request), .done = OnMainThread(completion), .cancelled = cancel.flag});
    co_return co_await completion;
}

void SendInBackground(Request request, std::function<void(Response)> done)
{
    detail::Submit({.request = std::move(request), .done = std::move(done)});
}

} // namespace zarnok::http
