#include "platform/net/HttpTransfer.h"

#include "platform/codec/Strings.h"
#include "platform/device/Device.h"
#include "platform/device/Settings.h"

#include <curl/curl.h>

#include <chrono>
#include <list>
#include <map>
#include <mutex>
#include <thread>

namespace zarnok::http {
namespace {

using detail::Job;
using SteadyClock = std::chrono::steady_clock;

constexpr int kDefaultTimeoutSeconds = 8;
constexpr int kMaxRedirects = 5;
constexpr std::size_t kMaxBodyBytes = 64 << 20;
constexpr int kBusyPollMilliseconds = 50;
constexpr int kIdlePollMilliseconds = 60'000;

template <auto Free>
struct Deleter {
    void operator()(auto* handle) const { Free(handle); }
};
template <class T, auto Free>
using Handle = std::unique_ptr<T, Deleter<Free>>;

/// "scheme://host:port" with the default port filled in; empty when `url` is no address.
std::string OriginOf(const std::string& url)
{
    const Handle<CURLU, curl_url_cleanup> parsed(curl_url());
    if (url.find('\0') != std::string::npos || curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK)
        return {};
    const auto part = [&](CURLUPart which) {
        char* text = nullptr;
        curl_url_get(parsed.get(), which, &text, CURLU_DEFAULT_PORT);
        const Handle<char, curl_free> owner(text);
        return strings::ToLower(text ? text : "");
    };
    return part(CURLUPART_SCHEME) + "://" + part(CURLUPART_HOST) + ":" + part(CURLUPART_PORT);
}

bool IsLoopback(std::string_view origin)
{
    return strings::Contains(origin, "://127.0.0.1:") || strings::Contains(origin, "://localhost:") ||
           strings::Contains(origin, "://[::1]:");
}

/// Why the request must not be sent, or the empty text.
std::string Objection(const Request& request)
{
    const auto origin = OriginOf(request.url);
    if (origin.starts_with("file:") && request.allowFileUrl)
        return {};
    if (!origin.starts_with("http:") && !origin.starts_with("https:"))
        return "Not a web address";
    // A token from a server must not be able to add headers of its own.
    for (const auto& [name, value] : request.headers)
        if ((name + value).find_first_of("\r\n") != std::string::npos)
            return "Line break in a header";
    return device::IsReachable() ? "" : "No internet connection";
}

struct TrustStore {
    std::mutex lock;
    std::map<std::string, std::string> pemByOrigin;
} trust;

/// One exchange with one address.
class Transfer {
public:
    Transfer(Job job, int redirects) : _job(std::move(job)), _redirects(redirects)
    {
        const auto origin = OriginOf(_job.request.url);
        Set(CURLOPT_URL, _job.request.url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, _job.request.allowFileUrl ? "http,https,file" : "http,https");
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_ACCEPT_ENCODING, "");
        Set(CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        Set(CURLOPT_WRITEDATA, &_response.body);
        if (IsLoopback(origin))
            Set(CURLOPT_PROXY, "");
        SetTrust(origin);
        SetHeaders();
        SetBody();
    }

    CURL* Easy() const { return _easy.get(); }
    int Redirects() const { return _redirects; }

    /// Why to stop waiting for this transfer, or the empty text.
    std::string_view ReasonToAbort()
    {
        if (_job.cancelled && *_job.cancelled)
            return "Request aborted";
        const auto bytes = Info<curl_off_t>(CURLINFO_SIZE_DOWNLOAD_T) + Info<curl_off_t>(CURLINFO_SIZE_UPLOAD_T);
        if (std::exchange(_bytesMoved, bytes) != bytes)
            _lastProgress = SteadyClock::now();
        return SteadyClock::now() - _lastProgress > _timeout ? "Request timeout" : "";
    }

    /// Reports the outcome, or returns the job when it goes on at another address.
    std::optional<Job> Finish(std::string_view transportError)
    {
        _response.status = static_cast<int>(Info<long>(CURLINFO_RESPONSE_CODE));
        _response.url = _job.request.url;
        _response.error = transportError;
        if (const char* type = Info<char*>(CURLINFO_CONTENT_TYPE))
            _response.contentType = type;

        if (const char* location = Info<char*>(CURLINFO_REDIRECT_URL); location && _response) {
            if (Redirect(location))
                return std::move(_job);
            _response.error = "Redirect refused";
        }
        if (_response && _response.status >= 400)
            _response.error = fmt::format("HTTP {}", _response.status);
        _job.done(std::move(_response));
        return std::nullopt;
    }

private:
    void Set(CURLoption option, auto value) { curl_easy_setopt(_easy.get(), option, value); }

    template <class T>
    T Info(CURLINFO which) const
    {
        T value{};
        curl_easy_getinfo(_easy.get(), which, &value);
        return value;
    }

    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* target)
    {
        auto& body = *static_cast<std::string*>(target);
        if (body.size() + count > kMaxBodyBytes)
            return 0;
        body.append(bytes, count);
        return count;
    }

    // The extra certificate replaces only the bundle file; the system's certificate folder stays in force.
    void SetTrust(const std::string& origin)
    {
        const std::scoped_lock lock(trust.lock);
        const auto found = trust.pemByOrigin.find(origin);
        if (found == trust.pemByOrigin.end())
            return;
        curl_blob blob{found->second.data(), found->second.size(), CURL_BLOB_COPY};
        Set(CURLOPT_CAINFO, nullptr);
        Set(CURLOPT_CAINFO_BLOB, &blob);
    }

    void SetHeaders()
    {
        // An empty "Expect" spares uploads a round trip.
        _headers.reset(curl_slist_append(nullptr, "Expect:"));
        for (const auto& [name, value] : _job.request.headers)
            curl_slist_append(_headers.get(), fmt::format("{}{}{}", name, value.empty() ? ";" : ": ", value).c_str());
        Set(CURLOPT_HTTPHEADER, _headers.get());
    }

    void SetBody()
    {
        const Request& request = _job.request;
        if (request.method == Method::Get)
            return;
        if (request.parts.empty()) {
            Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
            Set(CURLOPT_POSTFIELDS, request.body.data());
            return;
        }

        _form.reset(curl_mime_init(_easy.get()));
        for (const Part& part : request.parts) {
            curl_mimepart* added = curl_mime_addpart(_form.get());
            curl_mime_name(added, part.name.c_str());
            curl_mime_data(added, part.content.data(), part.content.size());
            if (!part.fileName.empty())
                curl_mime_filename(added, part.fileName.c_str());
            if (!part.contentType.empty())
                curl_mime_type(added, part.contentType.c_str());
        }
        Set(CURLOPT_MIMEPOST, _form.get());
    }

    // libcurl's own following would hand our headers, and with them the tokens, to any host.
    bool Redirect(const std::string& location)
    {
        Request& request = _job.request;
        const bool sameOrigin = OriginOf(location) == OriginOf(request.url);
        const bool resendsBody = request.method != Method::Get && _response.status >= 307;
        if (_redirects == kMaxRedirects || (resendsBody && !sameOrigin))
            return false;

        if (!resendsBody)
            request = {.headers = std::move(request.headers)};
        if (!sameOrigin)
            request.headers.clear();
        request.url = location;
        return true;
    }

    Job _job;
    int _redirects;
    Response _response;
    std::chrono::seconds _timeout{settings::GetInt("httpTimeoutSeconds", kDefaultTimeoutSeconds)};
    SteadyClock::time_point _lastProgress = SteadyClock::now();
    curl_off_t _bytesMoved = 0;
    Handle<curl_slist, curl_slist_free_all> _headers;
    Handle<curl_mime, curl_mime_free> _form;
    Handle<CURL, curl_easy_cleanup> _easy{curl_easy_init()};
};

class NetworkThread {
public:
    NetworkThread()
    {
        // Statics end in reverse order, so whatever the thread reads must have begun before this constructor returns.
        device::IsReachable();
        settings::GetInt("httpTimeoutSeconds");
        curl_global_init(CURL_GLOBAL_DEFAULT);
        _multi.reset(curl_multi_init());
        _thread = std::thread(&NetworkThread::Run, this);
    }

    ~NetworkThread()
    {
        _stopping = true;
        curl_multi_wakeup(_multi.get());
        _thread.join();
    }

    void Submit(Job job)
    {
        const std::scoped_lock lock(_lock);
        _submitted.push_back(std::move(job));
        curl_multi_wakeup(_multi.get());
    }

private:
    void Run()
    {
        while (!_stopping) {
            for (Job& job : TakeSubmitted())
                Begin(std::move(job), 0);
            int running = 0;
            curl_multi_perform(_multi.get(), &running);
            EndFinished();
            EndAbandoned();
            curl_multi_poll(_multi.get(), nullptr, 0, _active.empty() ? kIdlePollMilliseconds : kBusyPollMilliseconds,
                            nullptr);
        }
        for (const Transfer& transfer : _active)
            curl_multi_remove_handle(_multi.get(), transfer.Easy());
    }

    std::vector<Job> TakeSubmitted()
    {
        const std::scoped_lock lock(_lock);
        return std::exchange(_submitted, {});
    }

    void Begin(Job job, int redirects)
    {
        if (auto objection = Objection(job.request); !objection.empty())
            return job.done({.url = job.request.url, .error = std::move(objection)});
        curl_multi_add_handle(_multi.get(), _active.emplace_back(std::move(job), redirects).Easy());
    }

    void EndFinished()
    {
        int queued = 0;
        while (const CURLMsg* message = curl_multi_info_read(_multi.get(), &queued)) {
            const CURLcode code = message->data.result;
            End(std::ranges::find(_active, message->easy_handle, &Transfer::Easy),
                code == CURLE_OK ? "" : curl_easy_strerror(code));
        }
    }

    void EndAbandoned()
    {
        for (auto next = _active.begin(); next != _active.end();) {
            const auto transfer = next++;
            if (const auto reason = transfer->ReasonToAbort(); !reason.empty())
                End(transfer, reason);
        }
    }

    void End(std::list<Transfer>::iterator transfer, std::string_view transportError)
    {
        curl_multi_remove_handle(_multi.get(), transfer->Easy());
        if (auto redirected = transfer->Finish(transportError))
            Begin(std::move(*redirected), transfer->Redirects() + 1);
        _active.erase(transfer);
    }

    Handle<CURLM, curl_multi_cleanup> _multi;
    std::list<Transfer> _active;
    std::mutex _lock;
    std::vector<Job> _submitted;
    std::atomic<bool> _stopping;
    std::thread _thread;
};

} // namespace

void detail::Submit(Job job)
{
    static NetworkThread thread;
    thread.Submit(std::move(job));
}

void TrustCertificate(const std::string& pem, const std::vector<std::string>& hosts)
{
    const std::scoped_lock lock(trust.lock);
    for (const auto& host : hosts)
        trust.pemByOrigin[OriginOf("https://" + host)] = pem;
}

} // namespace zarnok::http
