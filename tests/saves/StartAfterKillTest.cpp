#include "emulator/CorvaneManager.h"
#include "platform/device/Device.h"
#include "platform/scene/World.h"
#include "platform/storage/Prefs.h"
#include "saves/SaveGameUtils.h"
#include "tests/saves/SavesFixture.h"

#include <sys/resource.h>
#include <unistd.h>

#include <csignal>

namespace zarnok {
namespace {

constexpr int kOffline = GameSave::kOfflineSlot;

GameSave& Saves()
{
    return GameSave::Instance();
}

/// Each test leaves the files as a kill at some point would, and then starts as the app does. Offline, with consent
/// given, the splash leads straight to the menu, which tells that it is offline.
class StartAfterKill : public SavesFixture {
protected:
    StartAfterKill()
    {
        device::SetReachable(false);
        AccountManager::SetUserAge(30);
        GameConfigs::SetConsentFlowVersion(GameConfigs::CONSENT_FLOW_VERSION::NEW_ATT);
        GameConfigs::SetConsentAccepted(true);
        GameConfigs::SetForceUpdateConsent(false);
        GameConfigs::SetLegalReferenceUpdated(false);
        GameConfigs::SetConsentUpdated(false);
        GameConfigs::SetFirstLaunch(false);
    }

    static void Start()
    {
        ASSERT_TRUE(Drive("scene Splash\nexpect scene MainMenu\nexpect text _BOOT_NO_INTERNET_TITLE\ntap BtnOK"));
    }

    /// The library's write that a kill interrupted before the details were recorded.
    static void WriteUnconfirmed(int slot, std::string_view bytes)
    {
        ASSERT_TRUE(files::WriteGuarded(Saves().GetSlotPath(slot),
                                        [&](const files::Path& path) { return bool(files::Replace(path, bytes)); }));
    }

    static void Record(int slot, std::string_view bytes)
    {
        WriteSlot(slot, bytes);
        ASSERT_TRUE(Saves().RecordSlotDetails(slot, {.saveTime = kCloudTime, .language = "JP", .cheat = "true"}));
    }
};

TEST_F(StartAfterKill, EachSlotHoldsAWholeFileThatItsDetailsDescribe)
{
    using namespace std::chrono;
    // Killed while the library wrote over a recorded save.
    Record(0, "old");
    WriteUnconfirmed(0, "torn");
    // Killed before a save into an empty slot was recorded.
    WriteUnconfirmed(1, "new");
    // Killed between a download and its details.
    Record(2, "previous");
    WriteSlot(2, "downloaded");
    last_write_time(Saves().GetSlotPath(2), file_clock::from_sys(sys_seconds(1'000'000'000s)));

    const files::Path& data = files::DataFolder();
    const std::string deadDraft = "prefs.json.2147483647-0.tmp";
    // After a power cut this process may have the number of the one that left a draft.
    const std::string reusedDraft = fmt::format("secrets.bin.{}-0.tmp", getpid());
    for (const files::Path& draft : {data / deadDraft, data / reusedDraft, data / "Save/0.sav.part",
                                     data / "Save_Underage/Bram.sav.part", data / "CrossPromo/1.2147483647-3.tmp"})
        WriteFile(draft, "draft");

    Start();
    EXPECT_EQ(SlotContents(0), "old");
    EXPECT_EQ(Saves().GetSlotModifyTime(0), kCloudTime);
    EXPECT_EQ(Saves().GetSlotLanguage(0), "JP");
    EXPECT_TRUE(Saves().GetSlotCheatStatus(0));

    EXPECT_FALSE(Saves().IsExist(1));
    EXPECT_FALSE(files::IsFile(Saves().GetSlotPath(1)));

    EXPECT_EQ(SlotContents(2), "downloaded");
    EXPECT_EQ(Saves().GetSlotModifyTime(2), 1'000'000'000'000);
    EXPECT_EQ(Saves().GetSlotLanguage(2), "EN");
    EXPECT_FALSE(Saves().GetSlotCheatStatus(2));

    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(data))
        if (entry.is_regular_file() && entry.path().filename().string().find(".sav.") != std::string::npos)
            left.push_back(entry.path().filename());
    EXPECT_THAT(left, testing::IsEmpty()) << "no rollback and no draft beside the saves";
    EXPECT_FALSE(files::IsFile(data / deadDraft));
    EXPECT_FALSE(files::IsFile(data / "CrossPromo/1.2147483647-3.tmp"));
    EXPECT_FALSE(files::IsFile(data / reusedDraft)) << "no write of this process holds it";

    ASSERT_TRUE(Drive("open DialogSaveLoad load\nexpect enabled Slot1\nexpect disabled Slot2\nexpect enabled Slot3"));
}

TEST_F(StartAfterKill, ARecordedSaveStandsThoughItsRollbackWasLeft)
{
    Record(0, "old");
    Record(0, "new");
    const files::Path rollback = Saves().GetSlotPath(0).string() + ".rollback";
    WriteFile(rollback, "old");

    Start();
    EXPECT_EQ(SlotContents(0), "new");
    EXPECT_EQ(Saves().GetSlotLanguage(0), "JP");
    EXPECT_TRUE(Saves().GetSlotCheatStatus(0));
    EXPECT_FALSE(files::IsFile(rollback));
}

TEST_F(StartAfterKill, TheBatteryRamTornByTheLibraryComesBackWhole)
{
    const files::Path bram = Saves().GetBramSlotPath();
    WriteFile(bram, "whole");
    ASSERT_TRUE(files::WriteGuarded(bram, [](const files::Path& path) { return bool(files::Replace(path, "to")); }));

    Start();
    EXPECT_EQ(Contents(bram), "whole");
    EXPECT_FALSE(files::IsFile(bram.string() + ".rollback"));
}

TEST_F(StartAfterKill, AnOfflineSaveIsOfferedExactlyWhenItIsThere)
{
    struct Case {
        const char* name;
        bool flagged;
        bool file;
        bool unconfirmed;
        bool offered;
    };
    const Case cases[] = {
        {"after the mark, before the library wrote", true, false, false, false},
        {"after the library wrote, before the details", true, true, true, false},
        {"after the details", true, true, false, true},
        {"after the save was resumed", false, true, false, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        ASSERT_TRUE(Saves().Delete(kOffline));
        prefs::SetInt("has_local_save_for_reconnect", test.flagged);
        if (test.unconfirmed)
            WriteUnconfirmed(kOffline, "offline");
        else if (test.file)
            Record(kOffline, "offline");

        Start();
        EXPECT_EQ(Account().HasLocalSaveForReconnect(), test.offered);
        EXPECT_EQ(Saves().IsExist(kOffline), test.file && !test.unconfirmed);
        ASSERT_TRUE(Drive(test.offered ? "tap BtnStart\nexpect text _DIALOG_TITLE_HAVE_LOCAL_SAVE_NO_INTERNET"
                                       : "tap BtnStart\nexpect dialog DialogStartGame"));
    }
}

/// A real kill, at the first write larger than a save. The preferences are made larger, so the kill comes at their
/// first write during an offline save; the offline file must not be on disk by then.
TEST(KilledWhileSaving, AnOfflineSaveIsNeverOnDiskBeforeItsMark)
{
    const auto saveThenKill = [] {
        StartApp();
        AccountManager::SetUserAge(30);
        ASSERT_TRUE(Drive("play\nexpect game playing\ntap BtnPause\nexpect game paused"));
        Outcome<bool> save;
        AccountManager::instance()->SaveGame(0, save.Succeed());
        ASSERT_TRUE(save.Await().value.value_or(false));
        const auto size = SaveGameUtils::GetFileSize(Saves().GetSlotPath(0)).value_or(0);
        ASSERT_GT(size, 0);

        device::SetReachable(false);
        prefs::SetString("padding", std::string(4 * size + 4096, 'x'));
        prefs::Save();
        const rlimit limit{rlim_t(size + 512), RLIM_INFINITY};
        setrlimit(RLIMIT_FSIZE, &limit);
        AccountManager::instance()->SaveGame(0, {});
    };
    EXPECT_EXIT(saveThenKill(), testing::KilledBySignal(SIGXFSZ), "");

    const bool marked = PrefOnDisk("has_local_save_for_reconnect") == 1;
    EXPECT_TRUE(marked || !files::IsFile(files::DataFolder() / "Save/-1.sav"))
        << "the offline save came before its mark";
}

/// A confirm may fail to remove its rollback. The next save keeps aside the save confirmed since, not the one before.
TEST_F(StartAfterKill, AnUndoneSaveGoesBackToTheLastConfirmedOneThoughAnOlderRollbackWasLeft)
{
    StartPausedGame();
    ASSERT_TRUE(Save(kOffline));
    const std::string first = SlotContents(kOffline);
    World::Find<CorvaneManager>()->SetValueAtAddress(0xFFEF96, 0x1234, false);
    ASSERT_TRUE(Save(kOffline));
    const std::string second = SlotContents(kOffline);
    ASSERT_NE(first, second);
    WriteFile(Saves().GetSlotPath(kOffline).string() + ".rollback", first);

    // The next save cannot record its details, so it is undone.
    World::Find<CorvaneManager>()->SetValueAtAddress(0xFFEF96, 0x5678, false);
    const files::Path store = files::DataFolder() / "prefs.json";
    std::filesystem::remove(store);
    std::filesystem::create_directories(store / "in-the-way");
    EXPECT_FALSE(Save(kOffline));
    std::filesystem::remove_all(store);
    ASSERT_TRUE(prefs::Save());

    EXPECT_EQ(SlotContents(kOffline), second);
    Start();
    EXPECT_EQ(SlotContents(kOffline), second);
    EXPECT_TRUE(Account().HasLocalSaveForReconnect());
}

/// What a save reports as done is on disk by then: the file, its details and the mark of an offline save.
TEST_F(StartAfterKill, ASaveIsReportedOnlyOnceNothingCanUndoIt)
{
    StartPausedGame();
    for (const bool online : {false, true}) {
        SCOPED_TRACE(online ? "online" : "offline");
        device::SetReachable(online);
        const int slot = online ? 0 : kOffline;
        std::optional<bool> reported;
        Account().SaveGame(0, [&](bool saved) {
            reported = saved;
            EXPECT_TRUE(Saves().IsExist(slot));
            EXPECT_EQ(PrefOnDisk(fmt::format("Save_Checksum_{}", slot)), Saves().GetSlotChecksum(slot));
            EXPECT_FALSE(files::IsFile(Saves().GetSlotPath(slot).string() + ".rollback"));
            if (!online)
                EXPECT_EQ(PrefOnDisk("has_local_save_for_reconnect"), 1);
        });
        EXPECT_EQ(reported, true);
    }
}

} // namespace
} // namespace zarnok
