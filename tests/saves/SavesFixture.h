#pragma once

#include "backend/AccountManager.h"
#include "platform/codec/Json.h"
#include "tests/support/TestApp.h"
#include "tests/support/TestServer.h"

#include <gmock/gmock.h>

namespace zarnok {

/// What became of a backend call. `Await` runs frames until one of the two callbacks has been called.
template <class T>
struct Outcome {
    std::optional<T> value;
    int code = 0;
    std::string message;

    auto Succeed()
    {
        return [this](T result) { value = std::move(result); };
    }
    auto Failed()
    {
        return [this](int errorCode, const std::string& text) {
            code = errorCode;
            message = text;
        };
    }
    Outcome& Await()
    {
        EXPECT_TRUE(RunUntil([this] { return value || code != 0; }));
        return *this;
    }
};

/// The file's bytes; empty when there is none.
std::string Contents(const files::Path& path);
void WriteFile(const files::Path& path, std::string_view bytes);
std::string SlotContents(int slot);
/// The newest backup.
std::string BackupContents(int slot);
void WriteSlot(int slot, std::string_view bytes);
/// A preference as the next start would read it from disk; null when it is not there.
Json PrefOnDisk(std::string_view key);

/// The app against a server of its own.
class SavesFixture : public testing::Test {
protected:
    /// 2 January 2020, 03:04:05 UTC.
    static constexpr std::int64_t kCloudTime = 1'577'934'245'000;

    SavesFixture();

    static CorvaneSDK& Sdk() { return *CorvaneSDK::instance(); }
    static AccountManager& Account() { return *AccountManager::instance(); }

    static void StartPausedGame();
    /// Saves the running game, and gives the answer that the player would see.
    static bool Save(int slot);
    /// With the backend only: no cell list is fetched.
    void SignIn(const std::string& player = "Ada");
    /// Uploads a save as another device would, into a new cell or the given one, and returns the cell's id.
    static std::string PutInCloud(std::string_view bytes, const std::string& cellID = {});
    /// The save in each of the signed-in player's cells; empty for a cell without one.
    std::vector<std::string> CloudContents();
    /// Fetches the list, which starts the synchronisation.
    static void StartSync();
    static CloudSaves::ESaveSyncingError AwaitSync(float timeout = 15);

    TestServer server;
};

} // namespace zarnok
