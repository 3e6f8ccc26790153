/*
 * Signs the player in to the backend, keeps the tokens and judges whether they have run out.
 * Google and Game Center sign-ins meet in Authenticate, which sends the proof of identity, asks
 * for the server's time and stores the returned tokens only if their expiry lies ahead by that
 * clock. GetServerTime sets _serverClockLead, and the expiry tests add it to the device's clock,
 * so a test made between two requests relies on the last lead. A stored sign-in is followed by a
 * request for the advertising id, which then goes to the backend.
 */
#include "backend/CorvaneSDK.h"
#include "frame/config/GameConfigs.h"
#include "frame/device/NetworkManager.h"
#include "frame/utility/MyTime.h"
#include "platform/codec/Strings.h"
#include "platform/sdk/AdvertisingIdentifier.h"
#include "platform/sdk/Sdk.h"
#include "platform/storage/SecretStore.h"

namespace zarnok {
namespace {

/// The last moment of the year 9999. Beyond it, a server's time is rubbish that could overflow the arithmetic.
constexpr std::int64_t kLatestTime = 253'402'300'799'999;

} // namespace

void CorvaneSDK::GetServerTime(OnSucceed<bool> succeed)
{
    // Success and failure of the request both end here, so the caller gets an answer even when the
    // server gave no time.
    const auto finish = [this, succeed = std::move(succeed)](std::optional<std::int64_t> time) {
        // The lead is server time minus device time in milliseconds: 5,000 there and 3,000 here
        // give 2,000. A failed request or a time out of range puts it back to 0, which leaves the
        // device's clock as the judge.
        _serverClockLead = time && *time >= 0 && *time <= kLatestTime ? *time - MyTime::CurrentUnixTime() : 0;
        if (succeed)
            succeed(isAccessTokenNotExpired());
    };
    Send<TokenResult>(
        {.request = http::PostForm(BASE_CLOUD_URL + "common/time", {{"T", "PD"}}), .credentials = Credentials::None},
        [finish](const TokenResult& result) { finish(strings::ParseInt64(result.time)); },
        [finish](int, const std::string&) { finish(std::nullopt); });
}

bool CorvaneSDK::isAccessTokenNotExpired() const
{
    const auto now = MyTime::CurrentUnixTime();
    // With an expiry at 10,000, a device clock at 9,000 and a lead of 2,000, the test is 10,000 >=
    // 11,000: the token has run out, although the device's clock alone would still accept it.
    return ParseBackendDate(secrets::Get(TOKEN_EXPIRE)).value_or(now) >= now + _serverClockLead;
}

bool CorvaneSDK::isAccessTokenValid() const
{
    return !_accessToken.empty() && isAccessTokenNotExpired();
}

void CorvaneSDK::isAccessTokenValid(OnSucceed<bool> cbresult)
{
    if (!cbresult)
        return;
    // Without a token the answer is false at once and no request goes out. Online, it waits for a
    // new server time, so the callback may run after this call has returned.
    if (_accessToken.empty())
        cbresult(false);
    else if (NetworkManager::IsConnect())
        GetServerTime(std::move(cbresult));
}

// TOKEN_EXPIRE stays in the store, but isAccessTokenValid looks at the empty _accessToken first
// and answers false whatever the date.
void CorvaneSDK::ClearToken()
{
    _isAuthenticated = false;
    _accessToken.clear();
    _playerID.clear();
    gameDataID.clear();
    secrets::Delete(TOKEN_STRING);
    secrets::Delete(TOKEN_REFRESH);
}

void CorvaneSDK::AuthenticateGG(const std::string& authCode, OnSucceed<TokenResult> succeed, OnFailed failed)
{
    Authenticate("api/auth/google", {{"gameKey", GameConfigs::gameKey}, {"authCode", authCode}}, std::move(succeed),
                 std::move(failed));
}

void CorvaneSDK::AuthenticateGameCenter(const GameCenterIdentity& identity, OnSucceed<TokenResult> succeed,
                                        OnFailed failed)
{
    Authenticate("api/auth/apple",
                 {{"publicKeyURL", identity.publicKeyURL},
                  {"playerID", identity.playerID},
                  {"teamPlayerID", identity.teamPlayerID},
                  {"bundleID", identity.bundleID},
                  {"timestamp", identity.timestamp},
                  {"salt", identity.salt},
                  {"signature", identity.signature},
                  {"playerName", identity.playerName},
                  {"gameKey", GameConfigs::gameKey}},
                 std::move(succeed), std::move(failed));
}

void CorvaneSDK::Authenticate(std::string_view path, const http::Fields& form, OnSucceed<TokenResult> succeed,
                              OnFailed failed)
{
    // Copies both callbacks, because failed is moved into Exchange below and is still needed here
    // once the server's time arrives.
    const auto read = [this, succeed, failed](const ResultMessage<Json>& envelope, const std::string&) {
        TokenResult tokens;
        if (!ReadRecord(envelope.data, tokens) || tokens.accessToken.empty())
            return false;
        // The expiry is judged by the server's clock, since the device's may be wrong.
        GetServerTime([=, this](bool) {
            // The bool is ignored because it judges the expiry in the store, which is not this
            // sign-in's until StoreTokens has run. The new date is tested here instead, and one
            // that cannot be parsed counts as a failure.
            const auto expiry = ParseBackendDate(tokens.expireDate);
            if (expiry && *expiry > MyTime::CurrentUnixTime() + _serverClockLead) {
                // A sign-in that the next start would not know is told as failed.
                if (!StoreTokens(tokens)) {
                    if (failed)
                        failed(ERR_NOT_STORED, "the tokens cannot be stored");
                    return;
                }
                GetAndTrackingAdsId();
                if (succeed)
                    succeed(tokens);
            } else if (failed) {
                failed(envelope.code, envelope.message);
            }
        });
        // True only says that the answer held a token; whether the sign-in succeeded is told
        // later, by the callback above.
        return true;
    };
    Exchange({.request = http::PostForm(BASE_AUTHEN_URL + std::string(path), form),
              .credentials = Credentials::None,
              .transportCode = ERR_UNAUTHORIZE},
             read, std::move(failed));
}

// Writes the store first and the members after, so a failed write leaves the session in memory as
// it was. The expiry is not copied to a member, since isAccessTokenNotExpired reads it back from
// the store.
bool CorvaneSDK::StoreTokens(const TokenResult& tokens)
{
    // Stored but maybe not durable is stored: the player is told that a power cut may take it.
    if (!files::Done(secrets::Set({{TOKEN_STRING, tokens.accessToken},
                                   {TOKEN_REFRESH, tokens.refreshToken},
                                   {TOKEN_EXPIRE, tokens.expireDate}})))
        return false;
    _isAuthenticated = true;
    _accessToken = tokens.accessToken;
    return true;
}

void CorvaneSDK::GetUserID_New(OnSucceed<std::string> succeed, OnFailed failed)
{
    const auto read = [this, succeed = std::move(succeed)](const ResultMessage<Json>& envelope, const std::string&) {
        const auto id = json::GetString(envelope.data, "playerId");
        // An answer without an id is turned down before _playerID changes.
        if (id.empty())
            return false;
        _playerID = id;
        if (succeed)
            succeed(id);
        return true;
    };
    Exchange({http::Get(BASE_CLOUD_URL + "games/players/me")}, read, std::move(failed));
}

void CorvaneSDK::GetAndTrackingAdsId()
{
    sdk::Get<sdk::AdvertisingIdentifier>().Request(sdk::OnMainThread(this, &CorvaneSDK::OnAdvertisingId));
}

void CorvaneSDK::OnAdvertisingId(const std::string& id)
{
    _advertisingId = id;
    trackingAdsId(id);
}

void CorvaneSDK::trackingAdsId(const std::string& adsId, OnSucceed<std::string> succeed, OnFailed failed)
{
    Send({.request = http::PostForm(BASE_CLOUD_URL + "games/players/advertising", {{"advertisingId", adsId}}),
          .transportCode = ERR_UNAUTHORIZE},
         std::move(succeed), std::move(failed));
}

void CorvaneSDK::GetUserAge(OnSucceed<int> succeed, OnFailed failed)
{
    Send({http::Get(BASE_CLOUD_URL + "games/players/me/age")}, std::move(succeed), std::move(failed));
}

// Shares its path with GetUserAge; the PUT override sets the update apart from a plain POST.
void CorvaneSDK::UpdateUserAge(int userAge, OnSucceed<int> succeed, OnFailed failed)
{
    Send({.request = http::PostForm(BASE_CLOUD_URL + "games/players/me/age", {{"age", std::to_string(userAge)}}),
          .methodOverride = "PUT"},
         std::move(succeed), std::move(failed));
}

} // namespace zarnok
