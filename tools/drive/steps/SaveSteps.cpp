#include "backend/AccountManager.h"
#include "platform/codec/Json.h"
#include "platform/scene/MainThread.h"
#include "platform/storage/Files.h"
#include "saves/GameSave.h"
#include "tools/drive/Driver.h"

namespace zarnok::drive {
namespace {

/// Runs frames until no synchronisation of the saves is on its way, and fails if the last one failed.
Status AwaitSync()
{
    const AccountManager* account = AccountManager::instance();
    return Eventually([&]() -> Status {
        return account && account->HasSyncToAwait() ? Error{"the synchronisation has failed or not ended"} : Status(Ok);
    });
}

/// Runs frames until no request, nor other work that another thread finishes, is on its way: a download that the start
/// left running would otherwise write its file before the next steps or not, as the machine's speed has it.
Status AwaitIdle()
{
    return Eventually(
        []() -> Status { return mainthread::WorkInFlight::Any() ? Error{"work is still on its way"} : Status(Ok); });
}

/// The slots as the app reads them once no synchronisation is on its way, for a test that compares them with the files.
Status ListSlots(Words& words)
{
    const std::string file = words.Next();
    if (file.empty())
        return Error{"name a file"};
    // A synchronisation still on its way would change the slots after the list.
    if (Status synced = AwaitSync(); !synced)
        return synced;
    const AccountManager* account = AccountManager::instance();
    GameSave& saves = GameSave::Instance();
    Json slots = Json::array();
    for (int slot = GameSave::kOfflineSlot; slot < GameSave::totalSlot(); ++slot) {
        if (!saves.IsExist(slot))
            continue;
        slots.push_back({{"slot", slot},
                         {"checksum", saves.GetSlotChecksum(slot)},
                         {"time", saves.GetSlotModifyTime(slot)},
                         {"language", saves.GetSlotLanguage(slot)},
                         {"cheat", saves.GetSlotCheatStatus(slot)}});
    }
    Json list = {{"folder", saves.RootPath().string()}, {"slots", slots}};
    // What the main menu offers is known once the app has started.
    if (account)
        list["offlineOffered"] = account->HasLocalSaveForReconnect();
    return files::Replace(file, json::Write(list, 1)).Stands();
}

const StepGroup group{{"list slots", ListSlots},
                      {"expect synced", [](Words&) { return AwaitSync(); }},
                      {"expect idle", [](Words&) { return AwaitIdle(); }}};

} // namespace
} // namespace zarnok::drive
