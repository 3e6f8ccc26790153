/*
 * Loads the shared library and fills a table of function pointers by symbol name. The entry point
 * lists in the header expand, through the macros below, to one lookup per name, and Finish then
 * returns either the filled table or an error. Missing names are gathered rather than ending the
 * search, so one error can list them together.
 */
#include "platform/emulator/EmulatorLibrary.h"

#include "platform/device/Environment.h"

#include <dlfcn.h>
#include <fmt/format.h>
#include <fmt/ranges.h>

#include <string_view>
#include <vector>

namespace zarnok::ombrix {
namespace {

/// Looks entry points up in a library, and names those that it lacks of the ones required.
class Resolver {
public:
    // RTLD_NOW binds the library's own undefined functions at once, so an unmet dependency fails
    // here and not in the middle of a game.
    explicit Resolver(const std::filesystem::path& library)
        : _library(library), _handle(dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL))
    {
        if (!_handle)
            _failure = dlerror();
    }

    // The function type is deduced from the table's field, so the cast follows the signature in
    // the list. A symbol that is not found leaves null.
    template <class Function>
    void Resolve(const char* name, Function*& entryPoint)
    {
        if (_handle)
            entryPoint = reinterpret_cast<Function*>(dlsym(_handle, name));
    }

    template <class Function>
    void Require(const char* name, Function*& entryPoint)
    {
        Resolve(name, entryPoint);
        // Without a handle nothing is listed, and the load error stands alone.
        if (_handle && !entryPoint)
            _missing.emplace_back(name);
    }

    template <class Api>
    Result<Api> Finish(const Api& api) const
    {
        if (!_failure.empty())
            return Error{_failure};
        if (!_missing.empty())
            return Error{fmt::format("{} has no entry point {}", _library.string(), fmt::join(_missing, ", "))};
        return api;
    }

private:
    std::filesystem::path _library;
    void* _handle;
    std::string _failure;
    // Views suffice because the names are string literals made by the macros.
    std::vector<std::string_view> _missing;
};

} // namespace

std::filesystem::path LibraryPath()
{
    if (const auto& path = Environment::Current().emulatorLibrary; !path.empty())
        return path;
    std::error_code ignored;
    // The link leads to the running executable, so the working directory plays no part.
    return std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path() / "libombrixDX.so";
}

#define ZARNOK_REQUIRE(name, signature) resolver.Require(#name, api.name);
#define ZARNOK_RESOLVE(name, signature) resolver.Resolve(#name, api.name);

Result<EmulatorApi> OpenEmulator(const std::filesystem::path& library)
{
    Resolver resolver(library);
    EmulatorApi api;
    ZARNOK_EMULATOR_ENTRY_POINTS(ZARNOK_REQUIRE)
    ZARNOK_UNCALLED_ENTRY_POINTS(ZARNOK_RESOLVE)
    return resolver.Finish(api);
}

Result<LobbyApi> OpenLobby(const std::filesystem::path& library)
{
    // If the same file is already open, dlopen gives the loaded library again, so both tables work
    // on the same state.
    Resolver resolver(library);
    LobbyApi api;
    ZARNOK_LOBBY_ENTRY_POINTS(ZARNOK_REQUIRE)
    return resolver.Finish(api);
}

} // namespace zarnok::ombrix
