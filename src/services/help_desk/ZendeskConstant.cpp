/*
 * Collects the hidden fields of a help-desk request and passes short notices on to
 * NotificationManager.
 */
#include "services/help_desk/ZendeskConstant.h"

#include "backend/AccountManager.h"
#include "backend/CorvaneSDK.h"
#include "platform/codec/Strings.h"
#include "platform/device/Device.h"
#include "platform/device/Settings.h"
#include "services/notifications/NotificationManager.h"

namespace zarnok::ZendeskConstant {

sdk::HelpDeskSession::CustomFields InvisibleCustomFields(const std::string& advertisingId)
{
    sdk::HelpDeskSession::CustomFields fields;
    // The setting stored under a field's name holds its numeric id. A setting that is no number
    // leaves the field out without a word, and of two names with one id the later value wins.
    const auto add = [&](std::string_view name, std::string value) {
        if (const std::optional<std::int64_t> id = strings::ParseInt64(settings::GetString(name)))
            fields[*id] = std::move(value);
    };
    // One reading serves both the advertising id, withheld from the underage, and the age field,
    // so the two agree.
    const bool isUnderage = AccountManager::IsUnderage();
    if (!isUnderage)
        add("zendesk_advertisingId", advertisingId);
    add("zendesk_playerid", CorvaneSDK::instance()->playerID());
    add("zendesk_gdpr", "gdpr_android");
    add("zendesk_deviceModel", device::Model());
    add("zendesk_operatingSystem", device::OperatingSystem());
    add("zendesk_gamename", ZBQ2);
    add("zendesk_gameVersion", std::to_string(GameConfigs::GameClientVersion));
    add("zendesk_typeAge", isUnderage ? "data_request_underage_old" : "data_request_overage_old");
    return fields;
}

void ShowToasts(std::string_view msg)
{
    NotificationManager::instance()->ShowToast(msg);
}

} // namespace zarnok::ZendeskConstant
