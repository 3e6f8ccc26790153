#pragma once

#include <string_view>

namespace zarnok::EnumCollection {

/// The entries of the settings dialog, in the order in which it shows them.
enum class SettingsType {
    GameCenter = 0,
    GooglePlus = 1,
    Invite = 2,
    CloudSave = 3,
    ChangeAge = 5,
    KolmarShop = 6,
    Music = 7,
    GraphicFilter = 8,
    GraphicSetting = 9,
    ControlSettings = 10,
    GameVersion = 11,
    Notification = 12,
    Information = 13,
    ZendeskHelpCenter = 14,
    SendMessage = 15,
    InterestBasedAds = 16,
    DeleteAllData = 17,
};

enum class SubscribedTopic { Under_13 = 0, Equal_Or_Greater_Than_13 = 1, App_Version = 4 };

/// The name under which the push service knows the topic.
constexpr std::string_view ToString(SubscribedTopic topic)
{
    switch (topic) {
    case SubscribedTopic::Under_13:
        return "Under_13";
    case SubscribedTopic::Equal_Or_Greater_Than_13:
        return "Equal_Or_Greater_Than_13";
    case SubscribedTopic::App_Version:
        return "App_Version";
    }
    return {};
}

} // namespace zarnok::EnumCollection
