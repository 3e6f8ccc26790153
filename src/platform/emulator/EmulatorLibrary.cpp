#include "platform/emulator/EmulatorLibrary.h"

#include "platform/device/Environment.h"

#include <dlfcn.h>
#include <fmt/format.h>

namespace zarnok::ombrix {
namespace {

/// Looks entry points up in a library and remembers the first failure.
class Resolver {
public:
    explicit Resolver(const std::filesystem::path& library)
        : _library(library), _handle(dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL))
    {
        if (!_handle)
            _failure = dlerror();
    }

    template <class Function>
    void Resolve(const char* name, Function*& entryPoint)
    {
        if (!_failure.empty())
            return;
        entryPoint = reinterpret_cast<Function*>(dlsym(_handle, name));
        if (!entryPoint)
            _failure = fmt::format("{} has no entry point {}", _library.string(), name);
    }

    template <class Api>
    Result<Api> Finish(const Api& api) const
    {
        if (!_failure.empty())
            return Error{_failure};
        return api;
    }

private:
    std::filesystem::path _library;
    void* _handle;
    std::string _failure;
};

} // namespace

std::filesystem::path LibraryPath()
{
    if (const auto& path = Environment::Current().emulatorLibrary; !path.empty())
        return path;
    std::error_code ignored;
    return std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path() / "libombrixDX.so";
}

#define ZARNOK_RESOLVE(name, signature) resolver.Resolve(#name, api.name);

Result<EmulatorApi> OpenEmulator(const std::filesystem::path& library)
{
    Resolver resolver(library);
    EmulatorApi api;
    ZARNOK_EMULATOR_ENTRY_POINTS(ZARNOK_RESOLVE)
    return resolver.Finish(api);
}

Result<LobbyApi> OpenLobby(const std::filesystem::path& library)
{
    Resolver resolver(library);
    LobbyApi api;
    ZARNOK_LOBBY_ENTRY_POINTS(ZARNOK_RESOLVE)
    return resolver.Finish(api);
}

} // namespace zarnok::ombrix
