// zarnok-crash-check: what a restart after a kill must find. docs/testing.md describes the harness.
//
//   zarnok-crash-check snapshot DEVICE [SERVER_DB]
//     prints, one a line, the MD5 of each whole save on the device and in the cloud.
//   zarnok-crash-check check [OPTION...]
//     --device DIR       the data folder after the restart
//     --slots FILE       the slots as the restarted app reads them (the drive step `list slots`)
//     --cloud DB         the stand-in server's database
//     --before FILE      a snapshot taken before the journey: each of these saves must still be somewhere
//     --known FILE       a slot list taken before the journey, whose details belong to those files
//     --new-score WORD   the score of a save that the journey makes, in the memory word's hex
//     --overwritten MD5  a save that the player chose to overwrite
//     --since MS         when the journey started
//     --told FILE        what the journey was told was done: "save WORD", "pref KEY VALUE" or "file PATH MD5";
//                        "pref-maybe" and "file-maybe" were told stored, and that a power cut may undo them;
//                        "notice" once the notice of the saves kept aside is on screen, after which it may be gone
//   Until then, each backup of a save made on the device must have its notice in the preferences.
//     --power-cut        the device is what a power cut left, which need not hold what was told to be maybe undone
//     --underage         the under-age copy: when the app took the player to be under age, Save_Underage holds
//                        each slot file of Save, and nothing else
//   prints each invariant that does not hold and fails, or prints nothing.
//   zarnok-crash-check trace FILE
//     prints each confirmation in the crash trace FILE that a power cut could still undo, and fails, or prints nothing.

#include "standins/console/StateFiles.h"
#include "standins/console/game/Memory.h"
#include "tests/crash/TraceCheck.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <openssl/evp.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <vector>

namespace {

namespace fs = std::filesystem;
using zarnok::console::ReadSaveFile;

std::string ReadFile(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

std::string Md5(std::string_view bytes)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned size = 0;
    EVP_Digest(bytes.data(), bytes.size(), digest, &size, EVP_md5(), nullptr);
    std::string hex;
    for (unsigned i = 0; i < size; ++i)
        hex += fmt::format("{:02X}", digest[i]);
    return hex;
}

/// A save as the stand-in library wrote it: whole, or nothing.
struct Save {
    std::string where;
    std::string md5;
    std::uint32_t score;
};

std::optional<Save> ReadSave(const fs::path& path, std::string where)
{
    const auto game = ReadSaveFile(path.string());
    if (!game)
        return std::nullopt;
    return Save{std::move(where), Md5(ReadFile(path)), game->machine.memory.Read(zarnok::console::address::kScore, 4)};
}

bool IsDraft(const fs::path& path)
{
    const std::string name = path.filename().string();
    return name.ends_with(".tmp") || name.ends_with(".part");
}

/// "N.sav", N a slot number.
bool IsSlotFile(const fs::path& path)
{
    std::string number = path.filename().string();
    if (!number.ends_with(".sav"))
        return false;
    number.resize(number.size() - 4);
    if (number.starts_with('-'))
        number.erase(0, 1);
    return !number.empty() && std::ranges::all_of(number, [](char digit) { return digit >= '0' && digit <= '9'; });
}

std::vector<fs::path> FilesIn(const fs::path& folder)
{
    std::vector<fs::path> paths;
    std::error_code code;
    for (fs::directory_iterator entry(folder, code), end; !code && entry != end; entry.increment(code))
        if (entry->is_regular_file())
            paths.push_back(entry->path());
    std::ranges::sort(paths);
    return paths;
}

/// Every whole save on the device that the app can still find, which leaves out drafts.
std::vector<Save> DeviceSaves(const fs::path& device)
{
    std::vector<Save> saves;
    for (const char* folder : {"Save", "Save_Underage"})
        for (const fs::path& path : FilesIn(device / folder))
            if (!IsDraft(path))
                if (auto save = ReadSave(path, fmt::format("{}/{}", folder, path.filename().string())))
                    saves.push_back(*save);
    return saves;
}

std::vector<Save> CloudSaves(const std::string& database)
{
    std::vector<Save> saves;
    sqlite3* db = nullptr;
    if (database.empty() || sqlite3_open_v2(database.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return saves;
    }
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT key, bytes FROM objects", -1, &statement, nullptr) == SQLITE_OK) {
        const fs::path scratch = fs::temp_directory_path() / fmt::format("crash-check-{}.sav", getpid());
        while (sqlite3_step(statement) == SQLITE_ROW) {
            const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, 1));
            std::ofstream(scratch, std::ios::binary).write(bytes ? bytes : "", sqlite3_column_bytes(statement, 1));
            const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
            if (auto save = ReadSave(scratch, fmt::format("cloud {}", key ? key : "")))
                saves.push_back(*save);
        }
        fs::remove(scratch);
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return saves;
}

/// The details that the cloud's cells give their files, by MD5, as the drive step `list slots` writes them.
std::map<std::string, nlohmann::json> CloudDetails(const std::string& database)
{
    std::map<std::string, nlohmann::json> details;
    sqlite3* db = nullptr;
    sqlite3_stmt* statement = nullptr;
    if (!database.empty() && sqlite3_open_v2(database.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(db, "SELECT checksum, updated, lang, cheat FROM cells", -1, &statement, nullptr) ==
            SQLITE_OK) {
        const auto text = [&](int column) {
            const auto* value = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
            return std::string(value ? value : "");
        };
        while (sqlite3_step(statement) == SQLITE_ROW) {
            std::string md5 = text(0);
            std::ranges::transform(md5, md5.begin(), [](unsigned char c) { return std::toupper(c); });
            details.emplace(md5, nlohmann::json{{"time", sqlite3_column_int64(statement, 1)},
                                                {"language", text(2).empty() ? "EN" : text(2)},
                                                {"cheat", text(3) == "true"}});
        }
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return details;
}

nlohmann::json ReadJson(const fs::path& path)
{
    return nlohmann::json::parse(ReadFile(path), nullptr, false);
}

struct Options {
    fs::path device, slots;
    std::string cloud;
    std::vector<fs::path> before, known, told;
    std::set<std::uint32_t> newScores;
    std::set<std::string> overwritten;
    std::int64_t since = 0;
    bool underage = false;
    bool powerCut = false;
};

class Checker {
public:
    explicit Checker(Options options) : _options(std::move(options))
    {
        _saves = DeviceSaves(_options.device);
        std::ranges::move(CloudSaves(_options.cloud), std::back_inserter(_saves));
        for (const fs::path& path : _options.before) {
            std::istringstream lines(ReadFile(path));
            for (std::string md5; lines >> md5;)
                _before.insert(md5);
        }
    }

    int Run()
    {
        const nlohmann::json slots = ReadJson(_options.slots);
        if (!slots.is_object())
            Fail("the restarted app listed no slots");
        else
            CheckSlots(slots);
        CheckSurvivors();
        for (const fs::path& path : _options.told)
            CheckTold(path);
        if (!_noticeSeen)
            CheckKeptAsideNotices();
        // A kill before the age was stored leaves an adult, who gets no copy.
        if (_options.underage && slots.is_object() &&
            fs::path(slots["folder"].get<std::string>()).filename() == "Save_Underage")
            CheckUnderageCopy();
        return _failed ? 1 : 0;
    }

private:
    template <class... Args>
    void Fail(fmt::format_string<Args...> format, Args&&... args)
    {
        fmt::print("{}\n", fmt::format(format, std::forward<Args>(args)...));
        _failed = true;
    }

    /// The details that were recorded for each file before the journey, by its MD5.
    std::map<std::string, nlohmann::json> KnownDetails() const
    {
        std::map<std::string, nlohmann::json> known;
        for (const fs::path& path : _options.known) {
            const nlohmann::json list = ReadJson(path);
            if (list.is_object())
                for (const auto& slot : list["slots"])
                    known.emplace(slot["checksum"].get<std::string>(), slot);
        }
        known.merge(CloudDetails(_options.cloud));
        return known;
    }

    void CheckSlots(const nlohmann::json& list)
    {
        const fs::path folder = list["folder"].get<std::string>();
        const auto known = KnownDetails();
        const std::int64_t now =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
                .count();
        std::optional<std::string> offline;
        std::set<std::string> inSlots;
        for (const auto& slot : list["slots"]) {
            const int number = slot["slot"];
            if (number == -1)
                offline = slot["checksum"];
            else
                inSlots.insert(slot["checksum"]);
            const fs::path path = folder / fmt::format("{}.sav", number);
            const auto save = ReadSave(path, path.filename().string());
            if (!save) {
                Fail("slot {}: {} is torn", number, path.filename().string());
                continue;
            }
            const bool old = _before.contains(save->md5);
            if (!old && !_options.newScores.contains(save->score)) {
                Fail("slot {}: holds a save that is neither one from before nor one the journey made", number);
                continue;
            }
            const std::int64_t time = slot["time"];
            const bool cheat = slot["cheat"];
            struct stat file{};
            stat(path.c_str(), &file);
            const std::int64_t written = file.st_mtim.tv_sec * 1000 + file.st_mtim.tv_nsec / 1'000'000;
            // A record that is seen not to fit may give way to the file's own time.
            const bool ownTime = std::abs(time - written) < 2000;
            const auto details = known.find(save->md5);
            if (details != known.end()) {
                const auto& wanted = details->second;
                const bool marks = cheat == wanted["cheat"].get<bool>() && slot["language"] == wanted["language"];
                const bool same = std::abs(time - wanted["time"].get<std::int64_t>()) < 1000 && marks;
                // A record made with its file has its time: only the marks tell one that was not believed.
                const bool notBelieved = ownTime && (marks || (!cheat && slot["language"] == "EN"));
                if (!same && !notBelieved)
                    Fail("slot {}: its details (time {}, cheat {}, language {}) are not those of its file "
                         "(time {}, cheat {}, language {})",
                         number, time, cheat, slot["language"].dump(), wanted["time"].dump(), wanted["cheat"].dump(),
                         wanted["language"].dump());
            } else if (time < _options.since - 1000 || time > now + 1000 || cheat) {
                Fail("slot {}: its details (time {}, cheat {}) are not those of the save just made", number, time,
                     cheat);
            }
        }
        // Once uploaded, the offline save may stay behind as a file; until then it must be offered.
        const bool waiting = offline && !inSlots.contains(*offline) && !IsSomewhere([&](const Save& save) {
                                 return save.md5 == *offline && save.where.starts_with("cloud");
                             });
        if (!list.contains("offlineOffered"))
            Fail("the restarted app had not started its account");
        else if (waiting && !list["offlineOffered"].get<bool>())
            Fail("the offline save waits for its upload but is not offered");
        else if (!offline && list["offlineOffered"].get<bool>())
            Fail("an offline save is offered but none exists");
    }

    bool IsSomewhere(const std::function<bool(const Save&)>& wanted) const
    {
        return std::ranges::any_of(_saves, wanted);
    }

    void CheckSurvivors()
    {
        for (const std::string& md5 : _before)
            if (!_options.overwritten.contains(md5) && !IsSomewhere([&](const Save& save) { return save.md5 == md5; }))
                Fail("the save {} is no longer in a slot, a backup or the cloud", md5);
    }

    void CheckTold(const fs::path& path)
    {
        std::istringstream lines(ReadFile(path));
        const nlohmann::json prefs = ReadJson(_options.device / "prefs.json");
        for (std::string line; std::getline(lines, line);) {
            std::istringstream words(line);
            std::string kind, key, value;
            words >> kind;
            if (kind.ends_with("-maybe")) {
                if (_options.powerCut)
                    continue;
                kind.resize(kind.size() - std::string_view("-maybe").size());
            }
            if (kind == "save") {
                words >> value;
                const std::uint32_t score = std::stoul(value, nullptr, 16);
                if (!IsSomewhere([&](const Save& save) { return save.score == score; }))
                    Fail("\"Game saved\" was shown, but the save with score {} is nowhere", value);
            } else if (kind == "pref") {
                words >> key >> std::ws;
                std::getline(words, value);
                const auto found = prefs.is_object() ? prefs.find(key) : prefs.end();
                const std::string stored = !prefs.is_object() || found == prefs.end() ? "unset"
                                           : found->is_string()                       ? found->get<std::string>()
                                                                                      : found->dump();
                if (stored != value)
                    Fail("the confirmed setting {} is \"{}\", not \"{}\"", key, stored, value);
            } else if (kind == "file") {
                words >> key >> value;
                const fs::path path = _options.device / key;
                std::string md5 = fs::exists(path) ? Md5(ReadFile(path)) : "";
                std::ranges::transform(md5, md5.begin(), [](unsigned char c) { return std::tolower(c); });
                if (md5 != value)
                    Fail("the confirmed {} is not what it was when the player was told", key);
            } else if (kind == "notice") {
                _noticeSeen = true;
            } else if (!kind.empty()) {
                Fail("cannot check \"{}\"", line);
            }
        }
    }

    /// Until the player has seen it, a backup of a save made on the device has a notice that tells of it.
    void CheckKeptAsideNotices()
    {
        const nlohmann::json prefs = ReadJson(_options.device / "prefs.json");
        if (!prefs.is_object())
            return;
        const auto text = [&](const std::string& key) {
            const auto found = prefs.find(key);
            std::string value = found != prefs.end() && found->is_string() ? found->get<std::string>() : "";
            std::ranges::transform(value, value.begin(), [](unsigned char c) { return std::toupper(c); });
            return value;
        };
        for (const Save& save : _saves) {
            const std::string& where = save.where;
            const auto backup = where.find(".sav.bak");
            if (!where.starts_with("Save/") || backup == std::string::npos)
                continue;
            const std::string slot = where.substr(5, backup - 5);
            if (text("Save_MadeHere_" + slot) == save.md5 &&
                text("Save_KeptAside_" + slot).find(save.md5) == std::string::npos)
                Fail("{} holds a save made on the device, but no notice tells of it", where);
        }
    }

    void CheckUnderageCopy()
    {
        const fs::path source = _options.device / "Save";
        const fs::path target = _options.device / "Save_Underage";
        for (const fs::path& path : FilesIn(source)) {
            const bool wanted = IsSlotFile(path) || path.filename() == "Bram.sav";
            if (wanted && ReadFile(target / path.filename()) != ReadFile(path))
                Fail("Save_Underage lacks a whole copy of {}", path.filename().string());
        }
        for (const fs::path& path : FilesIn(target))
            if (!IsSlotFile(path) && path.filename() != "Bram.sav")
                Fail("Save_Underage holds {}, which is no slot file", path.filename().string());
    }

    Options _options;
    std::vector<Save> _saves;
    std::set<std::string> _before;
    bool _failed = false;
    bool _noticeSeen = false;
};

int Snapshot(int count, char** arguments)
{
    if (count < 1)
        return 2;
    std::set<std::string> seen;
    for (const Save& save : DeviceSaves(arguments[0]))
        seen.insert(save.md5);
    for (const Save& save : CloudSaves(count > 1 ? arguments[1] : ""))
        seen.insert(save.md5);
    for (const std::string& md5 : seen)
        fmt::print("{}\n", md5);
    return 0;
}

} // namespace

int main(int count, char** arguments)
{
    const std::string command = count > 1 ? arguments[1] : "";
    if (command == "snapshot")
        return Snapshot(count - 2, arguments + 2);
    if (command == "trace" && count == 3) {
        const auto findings = zarnok::crash::UnflushedConfirmations(ReadFile(arguments[2]));
        for (const std::string& finding : findings)
            fmt::print("{}\n", finding);
        return findings.empty() ? 0 : 1;
    }
    if (command != "check") {
        fmt::print(stderr, "usage: zarnok-crash-check snapshot DEVICE [SERVER_DB] | check OPTION... | trace FILE\n");
        return 2;
    }
    Options options;
    for (int i = 2; i < count; ++i) {
        const std::string option = arguments[i];
        if (option == "--underage") {
            options.underage = true;
            continue;
        }
        if (option == "--power-cut") {
            options.powerCut = true;
            continue;
        }
        if (i + 1 == count) {
            fmt::print(stderr, "{} needs a value\n", option);
            return 2;
        }
        const std::string value = arguments[++i];
        if (option == "--device")
            options.device = value;
        else if (option == "--slots")
            options.slots = value;
        else if (option == "--cloud")
            options.cloud = value;
        else if (option == "--before")
            options.before.emplace_back(value);
        else if (option == "--known")
            options.known.emplace_back(value);
        else if (option == "--new-score")
            options.newScores.insert(std::stoul(value, nullptr, 16));
        else if (option == "--overwritten")
            options.overwritten.insert(value);
        else if (option == "--since")
            options.since = std::stoll(value);
        else if (option == "--told")
            options.told.emplace_back(value);
        else {
            fmt::print(stderr, "no such option: {}\n", option);
            return 2;
        }
    }
    return Checker(std::move(options)).Run();
}
