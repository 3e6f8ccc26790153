/*
 * Runs the game server as a child process on a temporary state folder and points the app's
 * settings and certificate trust at it. Start launches it and reads the settings from that folder;
 * the other methods then talk to it over HTTPS through Call and Exchange. Faults, options and
 * token expiry go through Control, while player methods first sign in for a session. Stop leaves
 * the folder in place, so a later Start runs on the same state.
 */
#include "tests/support/TestServer.h"

#include "platform/device/Settings.h"
#include "platform/storage/Files.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <sys/prctl.h>
#include <sys/wait.h>

#include <stdexcept>

namespace zarnok {
namespace {

// Applied by Start when the settings give no timeout of their own, that is, when
// httpTimeoutSeconds reads as 0.
constexpr int kPatientHttpSeconds = 600;

/// Returns the process id once the server has said that it listens.
int Launch(const std::filesystem::path& folder)
{
    int output[2];
    // Close-on-exec keeps both pipe ends out of the server; the copy that dup2 makes as its stdout
    // does not inherit the flag and stays open.
    if (pipe2(output, O_CLOEXEC) != 0)
        throw std::runtime_error("cannot make a pipe");
    const int pid = fork();
    if (pid == 0) {
        // A test that crashes must not leave its server behind.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(output[1], STDOUT_FILENO);
        execl(ZARNOK_SERVER, ZARNOK_SERVER, "--state", folder.c_str(), "--controls", nullptr);
        _exit(127);
    }
    // While this process held the writing end, the read below would not see the end of the pipe if
    // the server died, and would wait forever.
    close(output[1]);
    char letter = 0;
    // The first full line is the sign that the server listens. If the output ends before a
    // newline, as after a failed execl, the last letter is something else and the launch throws.
    while (read(output[0], &letter, 1) == 1 && letter != '\n') {
    }
    close(output[0]);
    if (letter != '\n')
        throw std::runtime_error("zarnok-server did not start");
    return pid;
}

} // namespace

TestServer::TestServer()
{
    std::string folder = std::filesystem::temp_directory_path() / "zarnok-server-XXXXXX";
    if (!mkdtemp(folder.data()))
        throw std::runtime_error("cannot make a folder for the server");
    _folder = folder;
    Start();
}

TestServer::~TestServer()
{
    Stop();
    std::error_code ignored;
    std::filesystem::remove_all(_folder, ignored);
}

// Launch must come first, because it returns only once the server listens, and the settings must
// be known before Setting can name the certificate and the host.
void TestServer::Start()
{
    _pid = Launch(_folder);
    _settings = settings::ReadFile(_folder / "settings.json").value();
    settings::Merge(_settings);
    // A stalled request, or one that a busy machine answers slowly, must outlast what the test does meanwhile. A test
    // that wants the app to give up sets its own time, before or after.
    if (settings::GetInt("httpTimeoutSeconds") == 0)
        settings::Merge({{"httpTimeoutSeconds", kPatientHttpSeconds}});
    // The certificate is trusted for the backend host alone.
    http::TrustCertificate(*files::Read(Setting("certificate")), {Setting("backendHost")});
}

void TestServer::Stop()
{
    // Makes a second Stop harmless, such as the destructor's after a test has stopped the server
    // itself; the exchange below sets the pid to 0.
    if (_pid == 0)
        return;
    kill(_pid, SIGTERM);
    int status = 0;
    waitpid(std::exchange(_pid, 0), &status, 0);
    // The raw wait status is 0 only for a normal exit with code 0, so death by a signal fails the
    // test too.
    EXPECT_EQ(status, 0) << "zarnok-server did not end cleanly";
}

std::string TestServer::Url(std::string_view path) const
{
    return fmt::format("https://{}{}", Setting("backendHost"), path);
}

void TestServer::AddFault(const Fault& fault) const
{
    // Form fields are text, so the numbers are sent as decimal strings.
    Control("fault", {{"match", fault.match},
                      {"kind", fault.kind},
                      {"body", fault.body},
                      {"status", std::to_string(fault.status)},
                      {"skip", std::to_string(fault.skip)},
                      {"times", std::to_string(fault.times)}});
}

void TestServer::Heal() const
{
    Control("heal");
}

void TestServer::SetOption(const std::string& name, const std::string& value) const
{
    Control("option", {{"name", name}, {"value", value}});
}

void TestServer::ExpireTokens() const
{
    Control("expire-tokens");
}

std::vector<TestServer::Seen> TestServer::Requests(std::string_view match) const
{
    std::vector<Seen> matching;
    for (const Json& request : Call("GET", "/control/requests").Parsed()) {
        Seen seen{request["line"], request["headers"], request["params"], request["body"]};
        // Matches a part of the request line; an empty match keeps every request.
        if (seen.line.find(match) != std::string::npos)
            matching.push_back(std::move(seen));
    }
    return matching;
}

std::string TestServer::AuthCode(const std::string& player) const
{
    // A missing "code" member makes at() throw, so a refused sign-in does not pass as an empty
    // code.
    return AsGameServicesUser(player, "/game-services/auth-code", {}).Parsed().at("code");
}

std::string TestServer::AccessToken(const std::string& player) const
{
    // Goes the whole way of a sign-in: the player's name gives a session, the session an auth
    // code, and the code is exchanged here for the token.
    const http::Fields form{{"gameKey", Setting("gameKey")}, {"authCode", AuthCode(player)}};
    return Call("POST", "/tavsso/api/auth/google", form).Parsed().at("data").at("accessToken");
}

void TestServer::ReportScore(const std::string& player, const std::string& board, int score) const
{
    const http::Fields form{{"board", board}, {"value", std::to_string(score)}};
    EXPECT_EQ(AsGameServicesUser(player, "/game-services/report", form).status, 200);
}

TestServer::Answer TestServer::Call(const std::string& method, const std::string& path, const http::Fields& form,
                                    const std::string& token) const
{
    // An empty token still sends the header, as "Bearer " with nothing behind it.
    return Exchange(method, path, form, {{"X-Game", Setting("gameKey")}, {"X-Authorization", "Bearer " + token}});
}

TestServer::Answer TestServer::Exchange(const std::string& method, const std::string& path, const http::Fields& form,
                                        const http::Fields& headers) const
{
    httplib::Client client(Url(""));
    client.set_ca_cert_path(Setting("certificate"));
    client.set_tcp_nodelay(true);
    client.set_read_timeout(60);

    httplib::Request request;
    request.method = method;
    request.path = path;
    request.headers.insert(headers.begin(), headers.end());
    // Kept out of the server's log of what the app asked for.
    request.set_header("X-Test-Call", "1");
    request.set_header("Content-Type", "application/x-www-form-urlencoded");
    request.body = http::Encode(form);
    const auto result = client.send(request);
    // When no response arrives, the caller gets a default Answer instead of an exception.
    return result ? Answer{result->status, result->body} : Answer{};
}

TestServer::Answer TestServer::AsGameServicesUser(const std::string& player, const std::string& path,
                                                  const http::Fields& form) const
{
    // Signs in anew on each call, so no session is kept between calls.
    const std::string session = Call("POST", "/game-services/sign-in", {{"name", player}}).Parsed().at("session");
    return Exchange("POST", path, form, {{"X-Session", session}});
}

void TestServer::Control(const std::string& order, const http::Fields& form) const
{
    const auto answer = Call("POST", "/control/" + order, form);
    // A refused order is recorded as a test failure, with the server's answer, and the test goes
    // on.
    EXPECT_EQ(answer.status, 200) << order << ": " << answer.body;
}

} // namespace zarnok
