/*
 * Holds the build's settings as JSON text compiled into the program, so reading them needs no
 * file.
 */
#include "frame/config/ConfigString.h"

namespace zarnok::ConfigString {

// The included header declares `value` as extern, which gives this constant external linkage;
// without that include it would be private to this file and other users would fail to link.
constexpr std::string_view value = R"({
    "gameAlias": "Zarnok_2",
    "gameName": "Zarnok 2",
    "GameCode": "ZBQ2",
    "Port": "7782",
    "cifVersion": "3",
    "hiscoreAddress": "16773014",
    "hiscoreDecimal": "0",
    "hiscoreIsShort": "0",
    "selectedRomLanguages": "EN",
    "selectedRomName": "ZARNOK_W.68K",
    "BroltAds_GameID_Android": "4200101",
    "BroltAds_Banner_PlacementID": "Banner",
    "BroltAds_GameID_Android_COPPA": "4200102",
    "BroltAds_Banner_PlacementID_COPPA": "Banner",
    "XPromo_Router": "zarnok2_router",
    "dynamicStartButton": "1",
    "gameModeAddress": "0",
    "actionModeList": "0",
    "local_notification_1": "1-h-18:21:00",
    "local_notification_2": "2-d-18:43:00",
    "local_notification_3": "3-d-18:51:00",
    "local_notification_4": "9-d-18:32:00",
    "local_notification_5": "11-d-18:41:00",
    "local_notification_6": "25-d-18:39:00",
    "local_notification_7": "34-d-18:18:00"
})";

} // namespace zarnok::ConfigString
