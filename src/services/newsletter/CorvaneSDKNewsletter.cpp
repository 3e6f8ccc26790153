/*
 * Signs a reader up for the newsletter, and asks the backend for the subscription status of an
 * address. A sign-up downloads a JSON template, fills in the reader's answers, logs in to the
 * customer-data SDK and only then records the attributes and the consent event. A failed download,
 * a malformed template or a refused login ends the routine before anything is recorded, and
 * reaches the caller as a code and a message. The status query is a single exchange that reports
 * through the same kind of callbacks.
 */
#include "backend/CorvaneSDK.h"
#include "frame/config/GameConfigs.h"
#include "frame/config/Hosts.h"
#include "platform/codec/Strings.h"
#include "platform/sdk/CustomerData.h"
#include "platform/sdk/Sdk.h"
#include "services/newsletter/Newsletter.h"

namespace zarnok {
namespace {

using Placeholders = std::vector<std::pair<std::string_view, std::string>>;
using LoginFailure = std::optional<sdk::CustomerData::Failure>;

constexpr float kLoginTimeout = 3;

// Both texts go to the failure callback as they stand. The code is ERR_EXCEPTION or, when the
// login is refused, the HTTP code of the answer.
struct Refusal {
    std::string code;
    std::string message;
};

Refusal Exception(std::string message)
{
    return {std::to_string(CorvaneSDK::ERR_EXCEPTION), std::move(message)};
}

http::Request TemplateRequest()
{
    http::Request request =
        http::Get("https://" + Host("storageHost") + "/CorvaneStandalone/Configuration/mParticle_subscribe_data.json");
    request.headers.emplace_back("X-Game", GameConfigs::gameKey);
    return request;
}

/// In one pass and escaped, so that what the user typed can become neither a placeholder nor JSON.
std::string Fill(std::string_view text, const Placeholders& values)
{
    std::string filled;
    while (!text.empty()) {
        const auto found =
            std::ranges::find_if(values, [&](const auto& value) { return text.starts_with(value.first); });
        // Only the rest of the template is searched, never the text just put in. With FR as the
        // country, "{country}!" yields FR, drops 9 characters and then copies the "!" by itself. A
        // placeholder that is not in the list is copied through unchanged, one character at a
        // time.
        filled += found == values.end() ? std::string(1, text.front()) : json::Escape(found->second);
        text.remove_prefix(found == values.end() ? 1 : found->first.size());
    }
    return filled;
}

Task<std::optional<Refusal>> LogIn(std::string email)
{
    Completion<LoginFailure> answer;
    sdk::Get<sdk::CustomerData>().Login(email, sdk::OnMainThread(answer));

    const double deadline = Clock::Now() + kLoginTimeout;
    // Waits for the answer or the deadline, whichever comes first. The clock is tested again
    // before the answer is read, so an answer first noticed at the deadline or later still counts
    // as a timeout.
    co_await Until([&] { return Clock::Now() >= deadline || answer.IsOver(); });
    if (Clock::Now() >= deadline)
        co_return Exception("TimeOut");
    // An empty optional stands for success, so this branch is taken only for a failure.
    if (const LoginFailure failure = co_await answer)
        co_return Refusal{std::to_string(failure->httpCode), fmt::format("{}", fmt::join(failure->errors, ", "))};
    co_return std::nullopt;
}

void RecordConsent(const MParticleUserAttributes& attributes)
{
    // The event takes a list of texts for each key, so each value is wrapped in a list of one:
    // "True" becomes {"True"}.
    std::map<std::string, std::vector<std::string>> flags;
    for (const auto& [key, value] : attributes.ToDictionary())
        flags[key] = {value};
    auto& platform = sdk::Get<sdk::CustomerData>();
    platform.SetUserAttributes(attributes.ToDictionary());
    platform.LogEvent("user_consent", sdk::CustomerData::EventType::UserPreference, flags);
}

Routine Subscribe(std::string email, Placeholders values, CorvaneSDK::OnSucceedSubMail succeed,
                  CorvaneSDK::OnFailedSubMail failed)
{
    const http::Response response = co_await http::Fetch(TemplateRequest());
    const std::string filled = Fill(response.body, values);
    // Text that is no JSON becomes a null document, which ends in the refusal for a malformed
    // template below.
    const Json document = json::Parse(filled).value_or(Json());
    const Json& attributes = json::Member(document, "user_attributes");

    std::optional<Refusal> refusal;
    // The download is judged first, so that its own error is reported and not a malformed
    // template. The login comes last and starts only when there are attributes to record after it.
    if (!response)
        refusal = Exception(response.error);
    else if (!attributes.is_object())
        refusal = Exception("The sign-up template is malformed");
    else
        refusal = co_await LogIn(std::move(email));

    if (refusal) {
        if (failed)
            failed(refusal->code, refusal->message);
        co_return;
    }
    RecordConsent(MParticleUserAttributes(attributes));
    // The caller gets the filled template as its result, not an answer of the SDK.
    if (succeed)
        succeed(filled);
}

} // namespace

void CorvaneSDK::sendSubscribe_mParticle(std::string gamename, std::string email, std::string dob, std::string country,
                                         std::string prefferedPlatforms, std::string language,
                                         OnSucceedSubMail successed, OnFailedSubMail failed)
{
    // The keys are views of literals, which stay valid however long the routine runs. The address
    // is copied here because the call below moves the original away.
    Placeholders values{{"{game_name}", std::move(gamename)},
                        {"{dob}", std::move(dob)},
                        {"{country}", std::move(country)},
                        {"{language}", std::move(language)},
                        {"{preffered_platform}", std::move(prefferedPlatforms)},
                        {"{user_email}", email}};
    StartRoutine(Subscribe(std::move(email), std::move(values), std::move(successed), std::move(failed)));
}

void CorvaneSDK::sendSubcriberMail(const std::string& mail, OnSucceedSubMail succeed, OnFailedSubMail failed)
{
    // The envelope's data is the mailing service's own answer, a member's record or an error's: as a JSON text, or
    // taken into the envelope as it stands.
    const auto read = [succeed, failed](const ResultMessage<Json>& envelope, const std::string&) {
        const std::optional<Json> record =
            envelope.data.is_object() ? envelope.data : json::ParseObject(json::AsString(envelope.data).value_or(""));
        if (!record)
            return false;
        // An answered request is not yet a success: a record with any other status, or with none,
        // goes to the failure callback with its title and detail.
        const bool subscribed = json::GetString(*record, "status") == "subscribed";
        if (subscribed && succeed)
            succeed("subscribed");
        else if (!subscribed && failed)
            failed(json::GetString(*record, "title"), json::GetString(*record, "detail"));
        return true;
    };
    Exchange({http::Get(BASE_CLOUD_URL + "common/mailchimp/subscribed/" + mail), Credentials::Game}, read,
             [failed](int code, const std::string& message) {
                 if (failed)
                     failed(std::to_string(code), message);
             });
}

} // namespace zarnok
