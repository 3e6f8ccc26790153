#pragma once

#include "platform/codec/Json.h"

namespace zarnok {

/// A small map of settings, stored as one JSON text in the preferences.
class GameSettings {
public:
    static constexpr std::string_view GameSettingKey = "GameSetting";

    /// Always an object.
    static inline Json Data = Json::object();

    static void SaveSettings();
    static void LoadSettings();
    static void ClearCacheGameSetting();
    static void ClearAllPlayerPrefs();
    /// Deletes the files of the first three save slots.
    static void ClearSaveFiles();
};

} // namespace zarnok
