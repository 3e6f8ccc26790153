#include "standins/server/Crypto.h"
#include "standins/server/Files.h"
#include "standins/server/HttpsListener.h"
#include "standins/server/Server.h"
#include "standins/server/TestControls.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <csignal>
#include <cstdlib>

using namespace zarnok::server;

namespace {

/// The lock lasts as long as the process; scripts/run reads it to tell whether a server is up.
void LockFolder(const std::filesystem::path& folder)
{
    const int lock = open((folder / "lock").c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0600);
    if (lock < 0 || flock(lock, LOCK_EX | LOCK_NB) != 0)
        throw std::runtime_error("cannot lock " + folder.string() + "; is another server using it?");
}

Json ReadSettings(const std::filesystem::path& file)
{
    auto settings = Json::parse(ReadFile(file).value_or("{}"), nullptr, false);
    if (!settings.is_object())
        throw std::runtime_error(file.string() + " is not a JSON object");
    return settings;
}

int LastPort(const Json& settings)
{
    const auto host = settings.value("backendHost", "");
    return static_cast<int>(ParseInt(host.substr(host.find(':') + 1)).value_or(0));
}

/// Call before any thread starts, so that all of them leave these signals to `sigwait`.
sigset_t BlockStopSignals()
{
    sigset_t signals;
    sigemptyset(&signals);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP})
        sigaddset(&signals, signal);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

void Serve(const std::filesystem::path& folder, bool withControls)
{
    const auto stopSignals = BlockStopSignals();
    umask(077);
    create_directories(folder);
    LockFolder(folder);

    const auto settingsFile = folder / "settings.json";
    const auto certificateFile = folder / "certificate.pem";
    const auto keyFile = folder / "key.pem";
    EnsureCertificate(certificateFile, keyFile);
    auto settings = ReadSettings(settingsFile);
    settings["certificate"] = certificateFile;

    // Declared before the listener, whose threads use them until it is gone.
    std::optional<Server> server;
    std::optional<TestControls> controls;
    // With the same port, an app that is running finds the server again after a restart.
    HttpsListener listener(certificateFile, keyFile, LastPort(settings));
    server.emplace(folder, fmt::format("127.0.0.1:{}", listener.Port()), std::move(settings));
    for (const auto add : RouteGroup::All())
        add(*server);
    if (withControls)
        controls.emplace(*server);

    listener.Start(
        [&](const Request& request) { return controls ? controls->Answer(request) : server->Answer(request); });
    ReplaceFile(settingsFile, server->Settings().dump(2) + "\n");
    // Whoever started the server waits for this line.
    fmt::print("listening on {}\n", server->Url("/"));
    std::fflush(stdout);

    int signal = 0;
    sigwait(&stopSignals, &signal);
    if (controls)
        controls->Heal();
}

/// The route table, without the routes that tests open, for a check against the docs.
void PrintRoutes()
{
    std::string folder = std::filesystem::temp_directory_path() / "zarnok-routes-XXXXXX";
    if (!mkdtemp(folder.data()))
        throw std::runtime_error("cannot make a folder for the routes");
    {
        Server server(folder, "127.0.0.1:0", Json::object());
        for (const auto add : RouteGroup::All())
            add(server);
        for (const auto& pattern : server.Patterns())
            fmt::print("{}\n", pattern);
    }
    std::filesystem::remove_all(folder);
}

} // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    const bool withControls = arguments.size() == 3 && arguments[2] == "--controls";
    const bool routes = arguments.size() == 1 && arguments[0] == "--routes";
    if (!routes && ((arguments.size() != 2 && !withControls) || arguments[0] != "--state")) {
        fmt::print(stderr, "usage: zarnok-server --state DIR [--controls] | --routes\n");
        return 2;
    }

    try {
        if (routes) {
            PrintRoutes();
            return 0;
        }
        Serve(std::filesystem::absolute(arguments[1]), withControls);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "zarnok-server: {}\n", error.what());
        return 1;
    }
}
