/*
 * Composes the support mail's link from the player's and the device's data. The text is filled in
 * first and encoded as a whole afterwards, so that the inserted values are encoded too.
 */
#include "menus/settings/SupportMail.h"

#include "frame/config/GameConfigs.h"
#include "platform/codec/Strings.h"
#include "platform/device/Device.h"
#include "platform/device/Settings.h"

namespace zarnok {
namespace {

/// Mail programs read "+" as a plus sign, so a space has to travel as "%20".
std::string MyEscapeURL(std::string_view text)
{
    return strings::PercentEncode(text);
}

} // namespace

std::string SupportMailLink(std::string_view playerId, std::string_view advertisingId, bool underage)
{
    // Placeholders are filled by position, so a new field needs its argument at the same place.
    // `underage` affects only the category.
    const std::string body = fmt::format(
        "The information below will help us support your query. You can delete any fields before sending the mail, "
        "but without this information we may not be able to resolve your issue.\n\n"
        "Account ID -\u202F {}\n"
        "Device model \u2013 {}\n"
        "OS version - {}\n"
        "Game version -\u202F{}\n"
        "Advertising ID - {}\n"
        "Category - {}\n\n"
        "Please provide details below on the problem you are experiencing:\n\n",
        playerId, device::Model(), device::OperatingSystem(), GameConfigs::GameClientVersion, advertisingId,
        underage ? "zarnok2_minor" : "zarnok2_general");
    // Subject and body are encoded separately, because the "?" and "&" that join the parts must
    // stay literal.
    return fmt::format("mailto:{}?subject={}&body={}", settings::GetString("supportAddress", "support@kolmar.example"),
                       MyEscapeURL(strings::Format("{0} Support", GameConfigs::gameName)), MyEscapeURL(body));
}

} // namespace zarnok
