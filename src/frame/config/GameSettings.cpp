#include "frame/config/GameSettings.h"

#include "platform/Log.h"
#include "platform/storage/Files.h"
#include "platform/storage/Prefs.h"
#include "platform/storage/SecretStore.h"

namespace zarnok {

void GameSettings::SaveSettings()
{
    prefs::SetString(GameSettingKey, json::Write(Data));
}

void GameSettings::LoadSettings()
{
    Data = json::ParseObject(prefs::GetString(GameSettingKey)).value_or(Json::object());
}

void GameSettings::ClearCacheGameSetting()
{
    prefs::DeleteKey(GameSettingKey);
}

void GameSettings::ClearAllPlayerPrefs()
{
    prefs::DeleteAll();
    secrets::DeleteAll();
}

void GameSettings::ClearSaveFiles()
{
    for (const char* name : {"0.sav", "1.sav", "2.sav"}) {
        if (const Status deleted = files::Delete(files::DataFolder() / "Save" / name); !deleted)
            Warn("{}", deleted.error().message);
    }
}

} // namespace zarnok
