/*
 * Sends real requests to local test servers and checks what arrives there and what comes back.
 * Exchange is the usual path: it sends one request, runs frames until the callback has delivered
 * the response, and returns it. Faults added to a server make matching addresses fail, stall or
 * redirect. Tests about waiting or cancelling call Send or Fetch themselves, because they must act
 * while a request is still under way. A response converts to false when the request failed, and
 * its error text gives the reason.
 */
#include "platform/net/Http.h"

#include "platform/device/Device.h"
#include "platform/device/Settings.h"
#include "platform/scene/MainThread.h"
#include "platform/scene/World.h"
#include "platform/storage/Files.h"
#include "tests/support/Frames.h"
#include "tests/support/TestServer.h"

#include <gmock/gmock.h>

#include <chrono>
#include <thread>

namespace zarnok {
namespace {

using testing::HasSubstr;

class HttpTest : public testing::Test {
protected:
    http::Response Exchange(http::Request request)
    {
        std::optional<http::Response> response;
        // The callback writes to a local variable, which is sound because the next line keeps
        // running frames until it has been called.
        http::Send(&owner, std::move(request), [&](http::Response answer) { response = std::move(answer); });
        EXPECT_TRUE(RunUntil([&] { return response.has_value(); }));
        return response.value();
    }

    TestServer server;
    Tracked owner;
};

TEST_F(HttpTest, SendsMethodsHeadersAndBodiesUnharmed)
{
    // Space, &, =, +, % and / all mean something in a form body, and ü takes more than one byte,
    // so a missed escape would change the value.
    const std::string awkward = "a b&c=d+%/ü";
    auto form = http::PostForm(server.Url("/test/form"), {{"z", awkward}, {"a", ""}});
    form.headers.emplace_back("X-Note", "kept");
    Exchange(form);
    Exchange(http::Get(server.Url("/test/get")));
    // The explicit length 3 keeps the zero byte, which would otherwise end the string after "a".
    Exchange(
        http::PostMultipart(server.Url("/test/multipart"), {{"key", "k"}, {"file", std::string("a\0b", 3), "save"}}));

    const auto seen = server.Requests();
    ASSERT_EQ(seen.size(), 3);
    EXPECT_EQ(seen[0].line, "POST /test/form");
    EXPECT_EQ(seen[0].params.at("z"), awkward);
    // Fields keep their given order, and an empty value is still sent with its name.
    EXPECT_THAT(seen[0].body, testing::EndsWith("&a="));
    EXPECT_EQ(seen[0].headers.at("x-note"), "kept");
    EXPECT_EQ(seen[1].line, "GET /test/get");
    EXPECT_EQ(seen[2].params.at("file"), std::string("a\0b", 3));
}

TEST_F(HttpTest, EveryKindOfFailureEndsInAnError)
{
    const auto url = server.Url("/CorvaneStandalone/config.txt");
    // Shows that the address works, so the failures below come from the faults and not from the
    // address.
    ASSERT_TRUE(Exchange(http::Get(url)));

    server.AddFault({"config", "fail"});
    EXPECT_EQ(Exchange(http::Get(url)).error, "HTTP 500");
    server.AddFault({"config", "truncate"});
    EXPECT_FALSE(Exchange(http::Get(url)));
    // The redirect leads back to the same address, which matches the fault again, so following it
    // would never arrive.
    server.AddFault({"config", "redirect", url});
    EXPECT_EQ(Exchange(http::Get(url)).error, "Redirect refused");
    // Written out as it stands, this value would end its own header and begin another one named C.
    EXPECT_EQ(Exchange({.url = url, .headers = {{"A", "b\r\nC: d"}}}).error, "Line break in a header");

    device::SetReachable(false);
    EXPECT_EQ(Exchange(http::Get(url)).error, "No internet connection");
    // Reachability is shared state, and the requests below have to get as far as the server again.
    device::SetReachable(true);

    // Shortened so that the stalled request ends after about a second.
    settings::Merge({{"httpTimeoutSeconds", 1}});
    server.AddFault({"config", "stall"});
    EXPECT_EQ(Exchange(http::Get(url)).error, "Request timeout");
    server.Stop();
    EXPECT_FALSE(Exchange(http::Get(url)));
}

// However slowly a busy machine runs the steps between a stall and its end, the app has not given up meanwhile.
TEST_F(HttpTest, ARequestThatATestHoldsOutlastsTheDefaultTimeOut)
{
    server.AddFault({"config", "stall"});
    std::optional<http::Response> response;
    http::Send(&owner, http::Get(server.Url("/CorvaneStandalone/config.txt")),
               [&](http::Response answer) { response = std::move(answer); });
    // The wait must begin with the request already at the server, or the pause would not test a
    // request under way.
    ASSERT_TRUE(RunUntil([&] { return !server.Requests("config").empty(); }));
    // Longer than the app's own 8 s, as the start of another device may take under load.
    std::this_thread::sleep_for(std::chrono::seconds(9));
    // Lets the stalled answer go, which must then arrive as a normal success.
    server.Heal();
    ASSERT_TRUE(RunUntil([&] { return response.has_value(); }));
    EXPECT_EQ(response->error, "");
    EXPECT_THAT(response->body, HasSubstr("RESPONSE"));
}

TEST_F(HttpTest, TheExtraCertificateCountsForItsHostsOnly)
{
    // The certificate names this host too, but nobody has asked to trust it there.
    auto url = server.Url("/CorvaneStandalone/config.txt");
    // The text replaced is nine characters long. Server and port stay the same, so only the host
    // name can cause the refusal.
    url.replace(url.find("127.0.0.1"), 9, "localhost");
    EXPECT_THAT(Exchange(http::Get(url)).error, HasSubstr("certificate"));
}

TEST_F(HttpTest, AnExtraCertificateFileMayHoldSeveral)
{
    const TestServer other;
    const auto pem = [](const TestServer& one) { return *files::Read(one.Setting("certificate")); };
    // The two PEM texts become one, and each of the requests below needs a different certificate
    // from it.
    http::TrustCertificate(pem(other) + pem(server), {server.Setting("backendHost"), other.Setting("backendHost")});
    const auto url = "/CorvaneStandalone/config.txt";
    EXPECT_TRUE(Exchange(http::Get(server.Url(url))));
    EXPECT_TRUE(Exchange(http::Get(other.Url(url))));
}

TEST_F(HttpTest, SecretsDoNotFollowARedirectToAnotherHost)
{
    const TestServer other;
    const http::Fields secret{{"X-Authorization", "Bearer secret"}};
    server.AddFault({"/test/near", "redirect", server.Url("/test/landed")});
    server.AddFault({"/test/far", "redirect", other.Url("/test/landed")});

    Exchange({.url = server.Url("/test/near"), .headers = secret});
    // The redirect stays on the same host, so the header goes along.
    EXPECT_TRUE(server.Requests("/test/landed").at(0).headers.contains("x-authorization"));
    EXPECT_EQ(Exchange({.url = server.Url("/test/far"), .headers = secret}).url, other.Url("/test/landed"));
    EXPECT_FALSE(other.Requests("/test/landed").at(0).headers.contains("x-authorization"));
    // Here the secret is in the body of a POST. Such a redirect is refused altogether instead of
    // being repeated without the secret.
    EXPECT_EQ(Exchange(http::PostForm(server.Url("/test/far"), secret)).error, "Redirect refused");
    // The one request is the earlier GET, so nothing of the POST reached the other host.
    EXPECT_EQ(other.Requests().size(), 1);
}

TEST_F(HttpTest, ReadsAFileOnlyWhenAskedTo)
{
    // Unescaped, the # and ? would cut the path short when it is turned into an address.
    const auto path = files::DataFolder() / "a #1?.txt";
    ASSERT_TRUE(files::Replace(path, "private"));
    const auto request = http::GetFile(path);
    EXPECT_EQ(Exchange(request).body, "private");
    EXPECT_FALSE(Exchange(http::GetFile(files::DataFolder() / "missing")));

    server.AddFault({"/test/trap", "redirect", request.url});
    // The address that GetFile could read is refused in a plain Get, both directly and as the
    // target of a redirect, so the permission lies in the kind of request and not in the address.
    for (const auto& url : {request.url, server.Url("/test/trap"), std::string("ftp://127.0.0.1/"), std::string()})
        EXPECT_EQ(Exchange(http::Get(url)).error, "Not a web address") << url;
}

// The address is taken by value because the routine outlives the call that starts it; the response
// pointer must stay valid for as long as the routine runs.
Routine FetchInto(std::string url, std::optional<http::Response>* response)
{
    *response = co_await http::Fetch(http::Get(url));
}

TEST_F(HttpTest, NothingIsCalledOnceTheOwnerOrRoutineIsGone)
{
    // With 600 s the stalled request cannot simply time out, so its end below comes from stopping
    // the routine.
    settings::Merge({{"httpTimeoutSeconds", 600}});
    server.AddFault({"/test/stalled", "stall"});
    auto& component = World::CreateRoot("Owner").Add<Component>();
    std::optional<http::Response> answered;
    std::optional<http::Response> stalled;
    component.StartRoutine(FetchInto(server.Url("/CorvaneStandalone/config.txt"), &answered));
    auto routine = component.StartRoutine(FetchInto(server.Url("/test/stalled"), &stalled));
    EXPECT_TRUE(RunUntil([&] { return answered.has_value(); }));
    EXPECT_THAT(answered->body, HasSubstr("RESPONSE"));
    EXPECT_TRUE(mainthread::WorkInFlight::Any());

    routine.Stop();
    auto shortLived = std::make_unique<Tracked>();
    // This address does not stall, so an answer could arrive; the callback must stay silent
    // because its owner is destroyed first.
    http::Send(shortLived.get(), http::Get(server.Url("/test/")), [](const http::Response&) { ADD_FAILURE(); });
    shortLived.reset();
    EXPECT_TRUE(RunUntil([] { return !mainthread::WorkInFlight::Any(); }));
    // One more frame gives anything still queued the chance to run before the result is checked.
    World::RunFrame(0.01f);
    EXPECT_FALSE(stalled);
}

} // namespace
} // namespace zarnok
