// The notices of saves made here that a synchronisation kept aside. They live in the preferences, which are replaced
// as one file, so a notice is either on disk whole or not at all, and it names its backup by checksum, which a
// rotation of the backups does not change.

#include "frame/utility/MyTime.h"
#include "frame/utility/MyUtilities.h"
#include "platform/Log.h"
#include "platform/codec/Strings.h"
#include "platform/storage/Prefs.h"
#include "saves/cloud/CloudSaves.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <charconv>

namespace zarnok {
namespace {

/// Per slot: the saves made here that were kept aside and not yet told of, "CHECKSUM MILLISECONDS" each, ";" between.
constexpr std::string_view kKeptAsideKey = "Save_KeptAside_";

std::string KeptAsideKey(int slot)
{
    return fmt::format("{}{}", kKeptAsideKey, slot);
}

void ReadNotices(int slot, std::vector<CloudSaves::KeptAside>& into)
{
    for (const std::string& entry : strings::Split(prefs::GetString(KeptAsideKey(slot)), ';')) {
        const std::vector<std::string> words = strings::Split(entry, ' ');
        std::int64_t keptAt = 0;
        if (words.size() != 2 || words[0].empty() ||
            std::from_chars(words[1].data(), words[1].data() + words[1].size(), keptAt).ec != std::errc())
            continue;
        into.push_back({.slot = slot, .checksum = words[0], .keptAt = keptAt});
    }
}

/// Sets the slot's key to what `all` holds of it, without writing the store.
void StoreNotices(int slot, const std::vector<CloudSaves::KeptAside>& all)
{
    std::vector<std::string> entries;
    for (const CloudSaves::KeptAside& save : all)
        if (save.slot == slot)
            entries.push_back(fmt::format("{} {}", save.checksum, save.keptAt));
    if (entries.empty())
        prefs::DeleteKey(KeptAsideKey(slot));
    else
        prefs::SetString(KeptAsideKey(slot), fmt::format("{}", fmt::join(entries, ";")));
}

bool IsBackedUp(const CloudSaves::KeptAside& save)
{
    GameSave& saves = GameSave::Instance();
    for (int age = 0; age < GameSave::kBackupsPerSlot; ++age)
        if (strings::EqualsIgnoreCase(MyUtilities::HashMD5Hex(saves.GetBackupPath(save.slot, age)).value_or(""),
                                      save.checksum))
            return true;
    return false;
}

} // namespace

const std::vector<CloudSaves::KeptAside>& CloudSaves::KeptAsideSaves()
{
    if (!_keptAside) {
        std::vector<KeptAside> noted;
        for (int slot = 0; slot < GameSave::totalSlot(); ++slot)
            ReadNotices(slot, noted);
        // A notice whose backup never came, because the app ended in between, or that rotated out, tells of nothing.
        std::erase_if(noted, [](const KeptAside& save) { return !IsBackedUp(save); });
        _keptAside = std::move(noted);
    }
    return *_keptAside;
}

void CloudSaves::ReadKeptAside(const std::vector<KeptAside>& told)
{
    KeptAsideSaves();
    std::vector<KeptAside>& noted = *_keptAside;
    const auto wasTold = [&](const KeptAside& save) { return std::ranges::count(told, save) > 0; };
    if (std::erase_if(noted, wasTold) == 0)
        return;
    const files::Outcome stored = prefs::Commit([&] {
        for (const KeptAside& save : told)
            StoreNotices(save.slot, noted);
    });
    if (!files::Done(stored))
        Warn("the notice of the saves kept aside could not be cleared, so the next start tells of them again");
}

Status CloudSaves::NoteKeptAside(int slot, const std::string& checksum)
{
    KeptAsideSaves();
    std::vector<KeptAside>& noted = *_keptAside;
    const auto isThis = [&](const KeptAside& save) { return save.slot == slot && save.checksum == checksum; };
    // Kept once already and not yet told: the first notice says when.
    if (std::ranges::any_of(noted, isThis))
        return Ok;
    // In slot order, and in the order they were kept within a slot.
    const auto after = std::ranges::find_if(noted, [&](const KeptAside& save) { return save.slot > slot; });
    noted.insert(after, {.slot = slot, .checksum = checksum, .keptAt = MyTime::CurrentUnixTime()});
    // A notice that a power cut may undo would leave a backup that nobody tells of, so the save then stays in its slot.
    if (prefs::Commit([&] { StoreNotices(slot, noted); }) == files::Outcome::Durable)
        return Ok;
    std::erase_if(noted, isThis);
    StoreNotices(slot, noted);
    return Error{fmt::format("the save in slot {} is not kept aside: its notice is not on disk for sure", slot)};
}

void CloudSaves::SettleKeptAside(int slot)
{
    KeptAsideSaves();
    std::vector<KeptAside>& noted = *_keptAside;
    if (std::erase_if(noted, [&](const KeptAside& save) { return save.slot == slot && !IsBackedUp(save); }) > 0)
        StoreNotices(slot, noted);
}

} // namespace zarnok
