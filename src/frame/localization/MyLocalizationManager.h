#pragma once

#include <string>
#include <string_view>

namespace zarnok {

class MyLocalization;

/// The main string table, "Configs/LOCALIZATION". The first use loads it and picks the system's language.
class MyLocalizationManager {
public:
    /// The values are stored in the preferences. Only those from `English` on have a column.
    enum class ELanguage {
        NONE,
        de_DE,
        en_US,
        es_ES,
        fr_FR,
        ja_JP,
        ko_KR,
        pt_PT,
        ru_RU,
        vi_VN,
        zh_CN,
        English,
        French,
        Italian,
        German,
        Spanish,
        Br_Portuguese,
        Russian,
    };
    static constexpr ELanguage DEFAULT_LANGUAGE = ELanguage::English;

    /// The key's text, or the key itself when the table lacks it.
    static std::string LoadKey(std::string_view key);
    static bool CheckKey(std::string_view key);
    /// As `LoadKey`, in the system's language, and without reading or writing the preferences: for a start that may
    /// not touch the data folder.
    static std::string LoadKeyInSystemLanguage(std::string_view key);
    /// Replaces each key that follows `prefixLoc` in a text. Every word of the result ends in a blank.
    static std::string LocalizeKeys(std::string_view input, std::string_view prefixLoc = "[loc]");
    static std::string GetCredits();

    static ELanguage Language();
    /// Only records the language; `LoadLanguage` also switches the texts.
    static void SetLanguage(ELanguage language);
    /// A language without a column leaves the texts as they are.
    static void LoadLanguage(ELanguage language);
    static int LanguageIndex();
    /// The enumerator's name, which heads the language's column.
    static std::string_view LanguageName(ELanguage language);
    /// Of the detected language: "en", "fr", "de", "it", "pt", "ru" or "es".
    static std::string LanguageCode();
    static std::string CountryCode();

    static void Register(MyLocalization& label);
    static void Unregister(MyLocalization& label);
    /// Localises the registered labels that are showing again, as after `LoadLanguage`.
    static void Refresh();
};

/// The short name under which screens look a text up.
inline constexpr auto LoadKey = MyLocalizationManager::LoadKey;

} // namespace zarnok
