#pragma once

#include "frame/config/ConfigString.h"
#include "platform/Result.h"
#include "platform/device/WallClock.h"
#include "platform/storage/Prefs.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace zarnok {

/// What this build is configured with, and the consent and region values kept in the preferences.
class GameConfigs {
public:
    enum class TYPE_COUNTRY_INDEX { gdpr, coppa, ccpa };
    enum class TYPE_AGE { underage, midage, overage };
    enum class CONSENT_FLOW_VERSION { OLD, NEW, NEW_ATT, COUNT };

    struct LocalNotificationData {
        std::string title;
        std::string content;
        /// Seconds from the moment of scheduling.
        std::int64_t delay = 0;
        int hour = 0;
        int minute = 0;
        int second = 0;
        WallClock::Time scheduledTime = WallClock::Now();

        std::string Log() const;
    };

    using Dictionary = std::map<std::string, std::string, std::less<>>;

    static constexpr std::string_view KEY_FIRST_LAUNCH = "KVD_KEY_FIRST_LAUNCH";
    static constexpr std::string_view KEY_IS_NEW_VERSION_AVAILABLE = "IS_NEW_VERSION_AVAILABLE";
    static constexpr std::string_view KEY_URL_NEW_VERSION = "KEY_URL_NEW_VERSION";
    static constexpr std::string_view KEY_CONTROLLER_OPACITY = "KEY_CONTROLLER_OPACITY";
    static constexpr std::string_view KEY_CONTROLLER_STYLE = "KEY_CONTROLLER_STYLE";
    static constexpr std::string_view KEY_BUTTON_LAYOUT = "KEY_BUTTON_LAYOUT";
    static constexpr std::string_view KEY_LAST_VERSION = "KEY_LAST_VERSION";
    static constexpr std::string_view KEY_VIBRATION_MODE = "KEY_VIBRATION_MODE";
    static constexpr std::string_view KEY_EMAIL_SUBSCRIBE_COUNT = "KEY_EMAIL_COLLECTION_COUNT";
    static constexpr std::string_view KEY_RATE_US_COUNT = "RateUsCount";
    static constexpr std::string_view KEY_EMAIL_FILLED = "email_filled";
    static constexpr std::string_view KEY_HIDE_SUBSCRIBE_DIALOG = "HideSubscribeDialog";
    static constexpr std::string_view KEY_ROM_LANGUAGE_CODE = "KEY_ROM_LANGUAGE_CODE";
    static constexpr std::string_view KEY_ENABLE_NOTIFICATION = "KEY_ENABLE_NOTIFICATION";
    static constexpr std::string_view KEY_FILTER_MODE = "key_classic_filter";
    static constexpr std::string_view KEY_FIREBASE_TOKEN = "KEY_FIREBASE_TOKEN";
    static constexpr std::string_view KEY_USER_AGE = "KEY_USER_AGE";

    static constexpr std::string_view KEY_CONSENT_ACCEPTED = "KEY_CONSENT_ACCEPTED";
    static constexpr std::string_view KEY_AD_TYPE_SELECTION = "KEY_AD_TYPE_SELECTION";
    static constexpr std::string_view KEY_TRACKING_ANONYMOUS = "KEY_TRACKING_ANONYMOUS";
    static constexpr std::string_view KEY_CONSENT_FORCE_UPDATE = "KEY_CONSENT_FORCE_UPDATE";
    static constexpr std::string_view KEY_CONSENT_FLOW_VERSION = "KEY_CONSENT_FLOW_VERSION";
    static constexpr std::string_view KEY_SAVED_COUNTRY_CODE = "KEY_SAVED_COUNTRY_CODE";
    static constexpr std::string_view KEY_SAVED_COUNTRY_TYPE = "KEY_SAVED_COUNTRY_TYPE";
    static constexpr std::string_view KEY_SAVED_LIMIT_UNDER_AGE = "KEY_SAVED_LIMIT_UNDER_AGE";
    static constexpr std::string_view KEY_SAVED_LIMIT_OVER_AGE = "KEY_SAVED_LIMIT_OVER_AGE";
    static constexpr std::string_view KEY_LEGAL_REFERENCE_VERSION = "KEY_LEGAL_REFERENCE_VERSION";
    static constexpr std::string_view KEY_LEGAL_REFERENCE_UPDATED = "KEY_LEGAL_REFERENCE_UPDATED";
    static constexpr std::string_view KEY_CONSENT_UPDATED = "KEY_CONSENT_UPDATED";
    static constexpr std::string_view KEY_COUNTRY_REFERENCE_VERSION = "KEY_COUNTRY_REFERENCE_VERSION";
    static constexpr std::string_view KEY_LAST_COUNTRY_REFERENCE_VERSION = "KEY_LAST_COUNTRY_REFERENCE_VERSION";
    static constexpr std::string_view KEY_COUNTRY_REFERENCE_UPDATED = "KEY_COUNTRY_REFERENCE_UPDATED";

    static constexpr int numberRomInBundle = 1;
    /// In seconds.
    static constexpr int rewindDuration = 15;

    // The configuration

    /// Fills the fields below. A malformed required value stops the load there and leaves `configLoaded` false.
    static void LoadConfig(std::string_view document = ConfigString::value);

    static inline bool configLoaded = false;
    /// From the setting "gameKey", since a key has no place in the code.
    static inline std::string gameKey;
    static inline std::string gameAlias;
    static inline std::string gameName;
    static inline std::string GameCode;
    /// The app's version without its dots, or 0 when that is no number.
    static inline int GameClientVersion = 0;
    static inline std::uint32_t Port = 0;
    /// The version of the country index that ships with the app.
    static inline int cifVersion = 0;
    static inline std::vector<std::uint32_t> hiScoreAddress;
    static inline bool isDecimal = false;
    static inline bool isShort = false;
    static inline std::vector<std::string> romLanguages;
    static inline std::vector<std::string> romNames;
    static inline std::vector<std::string> romAlias;
    /// The resource path of the ROM.
    static inline std::string selectedRomName = "ROMs/R_{0}";
    static inline std::string BroltAds_GameID_Android;
    static inline std::string BroltAds_Banner_PlacementID;
    static inline std::string BroltAds_GameID_Android_COPPA;
    static inline std::string BroltAds_Banner_PlacementID_COPPA;
    static inline std::string xpromo_router;
    static inline bool useDynamicStartButton = false;
    static inline int gameModeAddress = -1;
    static inline std::vector<int> actionModeList;
    static inline std::vector<LocalNotificationData> localNotificationData;

    /// The main menu's logo animation has ended.
    static inline bool isLoadedLogo = false;
    /// The display's density, once the splash has asked for it.
    static inline float nativeRender = 1;

    static std::filesystem::path SETTING_PATH();
    static std::filesystem::path DOWNLOAD_PATH();
    static int indexGame() { return prefs::GetInt("indexGame"); }
    static void SetIndexGame(int index) { prefs::SetInt("indexGame", index); }
    static std::string ROMLanguageCode() { return prefs::GetString(KEY_ROM_LANGUAGE_CODE, "EN"); }
    static void SetROMLanguageCode(std::string_view code) { prefs::SetString(KEY_ROM_LANGUAGE_CODE, code); }
    /// The display name of a ROM language.
    static std::string GetLanguage(std::string_view languageCode, bool toUpper = false);

    static std::string GetValue(std::string_view key, const Dictionary& dictionary);
    static int FindKeyOccurence(std::string_view keyword, const Dictionary& dictionary);
    static std::string Fill2Digits(int number);
    /// The screen's diagonal in inches.
    static float GetScreenSize();
    static bool IsTablet() { return GetScreenSize() >= 6; }

    // The region

    /// Takes the region of the device's country from a country index, and withdraws consent that was given in another.
    /// A malformed index changes nothing. Either way `isUpdateCountryIndexCompleted` is set.
    static Status UpdateCountryIndex(std::string_view country_regulations);
    static bool IsValidCountryIndex(std::string_view country_regulations);

    static inline bool isUpdateCountryIndexCompleted = false;
    static inline std::string idDefaultType = "legal";
    static inline int idDefaultAge = 13;
    static inline TYPE_COUNTRY_INDEX eCountryType = TYPE_COUNTRY_INDEX::coppa;
    static inline int userAgeGateUnderage = idDefaultAge;
    static inline int userAgeGateOverAge = idDefaultAge;

    /// The device's country in lower case, kept for the run.
    static std::string CountryCode();
    /// Whether the device has left the saved country; if so, consent is withdrawn.
    static bool HaveChangeRegion();

    // The region as it was when consent was last accepted or withdrawn by a move.
    static std::string SavedCountryCode() { return prefs::GetString(KEY_SAVED_COUNTRY_CODE); }
    static void SetSavedCountryCode(std::string_view code) { prefs::SetString(KEY_SAVED_COUNTRY_CODE, code); }
    static TYPE_COUNTRY_INDEX SavedCountryType();
    static void SetSavedCountryType(TYPE_COUNTRY_INDEX type);
    static int SavedLimitUnderAge() { return prefs::GetInt(KEY_SAVED_LIMIT_UNDER_AGE, 13); }
    static void SetSavedLimitUnderAge(int age) { prefs::SetInt(KEY_SAVED_LIMIT_UNDER_AGE, age); }
    static int SavedLimitOverAge() { return prefs::GetInt(KEY_SAVED_LIMIT_OVER_AGE, 13); }
    static void SetSavedLimitOverAge(int age) { prefs::SetInt(KEY_SAVED_LIMIT_OVER_AGE, age); }

    /// Never below `cifVersion`.
    static int CountryReferenceVersion();
    static void SetCountryReferenceVersion(int version) { prefs::SetInt(KEY_COUNTRY_REFERENCE_VERSION, version); }
    /// The version of the index in the downloads folder.
    static int LastCountryReferenceVersion() { return prefs::GetInt(KEY_LAST_COUNTRY_REFERENCE_VERSION, -1); }
    static void SetLastCountryReferenceVersion(int version)
    {
        prefs::SetInt(KEY_LAST_COUNTRY_REFERENCE_VERSION, version);
    }
    /// A new index has arrived, so `UpdateCountryIndex` compares its values with the saved ones.
    static bool CountryRefenrenceUpdated() { return prefs::GetBool(KEY_COUNTRY_REFERENCE_UPDATED); }
    static void SetCountryRefenrenceUpdated(bool updated) { prefs::SetBool(KEY_COUNTRY_REFERENCE_UPDATED, updated); }

    // Consent

    static bool ConsentAccepted() { return prefs::GetBool(KEY_CONSENT_ACCEPTED); }
    /// Accepting also saves the current region.
    static void SetConsentAccepted(bool accepted);
    static bool CanCollectData() { return ConsentAccepted(); }
    static bool CanPushNotify();

    // These two are stored inverted, so that an absent key is the cautious choice.
    static bool IsAdTypeGeneric() { return prefs::GetInt(KEY_AD_TYPE_SELECTION) == 0; }
    static void SetIsAdTypeGeneric(bool generic) { prefs::SetBool(KEY_AD_TYPE_SELECTION, !generic); }
    static bool IsAnonymousTracking() { return prefs::GetInt(KEY_TRACKING_ANONYMOUS) == 0; }
    static void SetIsAnonymousTracking(bool anonymous) { prefs::SetBool(KEY_TRACKING_ANONYMOUS, !anonymous); }

    static CONSENT_FLOW_VERSION ConsentFlowVersion();
    /// The version only rises, and a rise withdraws consent.
    static void SetConsentFlowVersion(CONSENT_FLOW_VERSION version);
    /// The first disclosure has yet to be shown.
    static bool ForceUpdateConsent() { return prefs::GetBool(KEY_CONSENT_FORCE_UPDATE, true); }
    static void SetForceUpdateConsent(bool force) { prefs::SetBool(KEY_CONSENT_FORCE_UPDATE, force); }
    /// A choice was changed in the settings, so the next start runs the consent flow.
    static bool ConsentUpdated() { return prefs::GetBool(KEY_CONSENT_UPDATED); }
    static void SetConsentUpdated(bool updated) { prefs::SetBool(KEY_CONSENT_UPDATED, updated); }
    static int LegalReferenceVersion() { return prefs::GetInt(KEY_LEGAL_REFERENCE_VERSION, 1); }
    static void SetLegalReferenceVersion(int version) { prefs::SetInt(KEY_LEGAL_REFERENCE_VERSION, version); }
    /// New legal documents have arrived and the consent flow has not run for them yet.
    static bool LegalReferenceUpdated() { return prefs::GetBool(KEY_LEGAL_REFERENCE_UPDATED); }
    static void SetLegalReferenceUpdated(bool updated) { prefs::SetBool(KEY_LEGAL_REFERENCE_UPDATED, updated); }
    static bool FirstLaunch() { return prefs::GetBool(KEY_FIRST_LAUNCH, true); }
    static void SetFirstLaunch(bool first);

private:
    static Status LoadValues(const Dictionary& dictionary);
    static void ChooseRom();
    static void LoadDynamicStartButton(const Dictionary& dictionary);
    static void LoadNotificationConfigs(const Dictionary& dictionary);
    static int internalGetClientVersion();

    static void SaveRegion();
    static void WithdrawConsent();
};

} // namespace zarnok
