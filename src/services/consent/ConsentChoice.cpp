/*
 * Converts the two permissions between the saved settings, this struct and the text passed between
 * dialogs. The settings hold the opposite sense, so both reading and storing negate them.
 */
#include "services/consent/ConsentChoice.h"

#include "frame/config/GameConfigs.h"
#include "platform/codec/Strings.h"

namespace zarnok {

ConsentChoice ConsentChoice::Stored()
{
    return {.interestBasedAds = !GameConfigs::IsAdTypeGeneric(), .tracking = !GameConfigs::IsAnonymousTracking()};
}

std::optional<ConsentChoice> ConsentChoice::Parse(std::string_view text)
{
    const auto parts = strings::Split(text, '_');
    const auto ads = strings::ParseInt(parts[0]);
    const auto track = parts.size() > 1 ? strings::ParseInt(parts[1]) : std::nullopt;
    // "1" alone has no second number and gives nothing. Further parts are ignored, so the data may
    // contain underscores.
    if (!ads || !track)
        return std::nullopt;
    // Any number but 0 allows.
    return ConsentChoice{.interestBasedAds = *ads != 0, .tracking = *track != 0};
}

std::string ConsentChoice::ToText(std::string_view data) const
{
    return fmt::format("{:d}_{:d}_{}", interestBasedAds, tracking, data);
}

bool ConsentChoice::Store(const std::function<void()>& alsoSet) const
{
    // Both settings change within one commit, so one is not kept without the other.
    return files::Done(prefs::Commit([&] {
        GameConfigs::SetIsAdTypeGeneric(!interestBasedAds);
        GameConfigs::SetIsAnonymousTracking(!tracking);
        if (alsoSet)
            alsoSet();
    }));
}

} // namespace zarnok
