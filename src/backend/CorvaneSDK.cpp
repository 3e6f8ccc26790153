/*
 * Sets up the backend client and holds the request routine that its calls share. Awake builds the
 * base addresses, registers an extra certificate and loads the stored access token, which later
 * requests carry in their headers. Exchange adds the headers, sends the request and turns the
 * answer into one call of either the reader or the failure callback.
 */
#include "backend/CorvaneSDK.h"

#include "frame/config/GameConfigs.h"
#include "frame/config/Hosts.h"
#include "frame/device/NetworkManager.h"
#include "platform/Log.h"
#include "platform/device/Settings.h"
#include "platform/storage/Files.h"
#include "platform/storage/Resources.h"
#include "platform/storage/SecretStore.h"

namespace zarnok {
namespace {

constexpr auto BASE_AUTH = "tavsso";
constexpr auto BASE_CLOUD = "api";
constexpr auto BASE_CONFIG = "CorvaneStandalone";
constexpr auto BASE_LOBBY = "lobby";

std::string BaseUrl(std::string_view hostSetting, std::string_view folder)
{
    // The closing slash lets callers append a bare file name or path, as in BASE_CONFIG_URL +
    // "config.txt".
    return fmt::format("https://{}/{}/", Host(hostSetting), folder);
}

/// The certificate that the settings name, or else the one shipped with the app, if there is one.
void TrustExtraCertificate()
{
    const auto path = settings::GetString("certificate");
    const auto pem = path.empty() ? resources::LoadText("cert_development") : files::Read(path);
    if (!pem) {
        // A missing shipped certificate is normal and stays silent; only one named in the settings
        // is worth a warning.
        if (!path.empty())
            Warn("the extra certificate is not in use: {}", pem.error().message);
        return;
    }
    // The certificate is passed along with the app's own hosts instead of being offered for every
    // connection.
    std::vector<std::string> hosts;
    for (const char* setting : {"backendHost", "storageHost", "siteHost", "helpHost", "shopHost", "gameServicesHost"})
        hosts.push_back(Host(setting));
    http::TrustCertificate(*pem, hosts);
}

} // namespace

void CorvaneSDK::Awake()
{
    CorvaneMonoSingleton::Awake();
    BASE_AUTHEN_URL = BaseUrl("backendHost", BASE_AUTH);
    BASE_CLOUD_URL = BaseUrl("backendHost", BASE_CLOUD);
    BASE_CONFIG_URL = BaseUrl("backendHost", BASE_CONFIG);
    BASE_LOBBY_URL = BaseUrl("storageHost", BASE_LOBBY);
    TrustExtraCertificate();
    _accessToken = secrets::Get(TOKEN_STRING);
}

void CorvaneSDK::Start()
{
    if (NetworkManager::IsConnect())
        GetServerTime();
}

void CorvaneSDK::Exchange(Call call, Reader read, OnFailed failed)
{
    auto& headers = call.request.headers;
    // BearerAndGame passes both this test and the next and gets both headers, Game gets X-Game
    // alone, and None gets neither.
    if (call.credentials == Credentials::BearerAndGame)
        headers.emplace_back("X-Authorization", "Bearer " + _accessToken);
    if (call.credentials != Credentials::None)
        headers.emplace_back("X-Game", GameConfigs::gameKey);
    if (!call.methodOverride.empty())
        headers.emplace_back("X-HTTP-Method-Override", call.methodOverride);
    if (!failed)
        failed = [](int, const std::string&) {};

    // The answer arrives after this method has returned and its call object is gone, so the lambda
    // owns copies of the two settings and both callbacks.
    const auto onResponse = [transportCode = call.transportCode, onlyStatus200 = call.onlyStatus200,
                             read = std::move(read), failed = std::move(failed)](const http::Response& response) {
        if (!response)
            return failed(transportCode, response.error);
        ResultMessage<Json> envelope;
        if (!ReadRecord(json::Parse(response.body).value_or(Json()), envelope))
            return failed(transportCode, "Unreadable answer");
        // A status of 201 passes CheckResult but fails when onlyStatus200 is set. The caller is
        // told the envelope's code, not its status.
        if (onlyStatus200 ? envelope.status != ERR_NONE : !CheckResult(envelope.status))
            return failed(envelope.code, envelope.message);
        // A reader that returns false has called nobody, so reporting the failure here keeps to a
        // single callback.
        if (!read(envelope, response.body))
            failed(transportCode, "Incomplete answer");
    };
    http::Send(this, std::move(call.request), onResponse);
}

} // namespace zarnok
