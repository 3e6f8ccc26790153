/*
 * Turns the text of a promotion document into the ads that suit one app version, language and
 * screen. ParseMetaData uses the version router to pick an object that lists ad names, and then
 * reads the objects of those names from the top level of the document. Lookups by name end in
 * FindProperty, so the platform override works at each of these levels. An ad that lacks a part is
 * left out of the result, whereas a missing router or root fails the whole parse.
 */
#include "services/cross_promotion/library/QLVPromoDataParser.h"

#include "frame/utility/MyUtilities.h"
#include "platform/codec/Strings.h"

#include <cmath>

namespace zarnok::QLVPromoDataParser {
namespace {

std::string TextOrEmpty(const Json& map, std::string_view name)
{
    return GetPropertyAsString(map, name).value_or("");
}

/// The name of the metadata root for the highest listed version that is not above the app's.
std::optional<std::string> ChooseRoot(const Json& versionRouter, std::string_view appVersion)
{
    const auto app = MyUtilities::ConvertStringToArrayInt(appVersion, '.');
    std::vector<int> best;
    std::optional<std::string> name;
    for (const auto& [key, value] : versionRouter.items()) {
        // Versions compare number by number, not as text: for app 1.10.0, the key "1.10" gives {1,
        // 10}, which beats {1, 9} and, as a shorter prefix, still lies below {1, 10, 0}. An app
        // version that cannot be read admits no key, since an empty optional is less than a filled
        // one.
        const auto version = MyUtilities::ConvertStringToArrayInt(key, '.');
        if (version && version <= app && *version > best) {
            best = *version;
            name = ToText(value);
        }
    }
    return name;
}

std::optional<QLVPromoTexture> ParseImage(const Json& image)
{
    const int width = GetPropertyAsInt(image, "width", 0).value_or(0);
    const int height = GetPropertyAsInt(image, "height", 0).value_or(0);
    std::string url = TextOrEmpty(image, "url");
    // A missing or unreadable size arrives here as 0. Turning a zero width away also keeps
    // RoundedRatio from dividing by it.
    if (width == 0 || height == 0 || url.empty())
        return std::nullopt;
    return QLVPromoTexture{std::move(url), {static_cast<float>(width), static_cast<float>(height)}};
}

/// Height over width, in hundredths.
float RoundedRatio(Vec2 size)
{
    // Rounding lets near-equal shapes count as the same: 1920 by 1080 gives 56.25 and 1334 by 750
    // gives 56.22, both 56.
    return std::nearbyint(size.y * 100 / size.x);
}

bool FitsBetter(Vec2 image, Vec2 choice, Vec2 screen)
{
    if (RoundedRatio(image) == RoundedRatio(choice))
        return std::abs(image.y - screen.y) < std::abs(choice.y - screen.y);
    // With a screen ratio of 45, an image of 56 is 11 away and beats one of 75, which is 30 away.
    // The comparison is strict, so on a tie the image listed first stays.
    return std::abs(RoundedRatio(image) - RoundedRatio(screen)) < std::abs(RoundedRatio(choice) - RoundedRatio(screen));
}

std::optional<QLVPromoTexture> ChooseMainImage(const Json& images, Vec2 screen)
{
    std::optional<QLVPromoTexture> choice;
    for (const Json& entry : images) {
        std::optional<QLVPromoTexture> image = ParseImage(entry);
        if (image && image->Resolution == screen)
            return image;
        if (image && (!choice || FitsBetter(image->Resolution, choice->Resolution, screen)))
            choice = std::move(image);
    }
    return choice;
}

std::optional<QLVPromoAd> ParseAd(const Json& root, const std::string& name, Vec2 screen)
{
    const Json* ad = GetPropertyAsDic(root, name);
    // A flag that is present but unreadable gives an empty optional, which differs from true and
    // so turns the ad off.
    if (!ad || GetPropertyAsBool(*ad, "enabled", false) != true)
        return std::nullopt;
    const Json* iconImage = GetPropertyAsDic(*ad, "iconimage");
    const Json* mainImages = GetPropertyAsObjList(*ad, "mainimages");
    const auto icon = iconImage ? ParseImage(*iconImage) : std::nullopt;
    const auto picture = mainImages ? ChooseMainImage(*mainImages, screen) : std::nullopt;
    const std::string storeLink = TextOrEmpty(*ad, "storelink");
    if (!icon || !picture || storeLink.empty())
        return std::nullopt;
    return QLVPromoAd{name, *icon, *picture, storeLink};
}

std::string ButtonText(const Json& root, std::string_view languageId)
{
    const Json* texts = GetPropertyAsDic(root, "PressToPlayString");
    if (!texts)
        return {};
    const std::string text = TextOrEmpty(*texts, languageId);
    return text.empty() ? TextOrEmpty(*texts, "default") : text;
}

} // namespace

const Json* FindProperty(const Json& map, std::string_view name)
{
    // An override that is null falls through to the plain name. The pointer returned leads into
    // the map, so it must not outlive the document.
    for (const Json* value : {&json::Member(map, fmt::format("{}-android", name)), &json::Member(map, name)}) {
        if (!value->is_null())
            return value;
    }
    return nullptr;
}

std::string ToText(const Json& value)
{
    if (value.is_boolean())
        return value.get<bool>() ? "True" : "False";
    if (value.is_number_float())
        return fmt::format("{}", value.get<double>());
    return value.is_string() ? value.get<std::string>() : json::Write(value);
}

std::optional<std::string> GetPropertyAsString(const Json& map, std::string_view name)
{
    const Json* value = FindProperty(map, name);
    return value ? std::optional(ToText(*value)) : std::nullopt;
}

std::optional<int> GetPropertyAsInt(const Json& map, std::string_view name, int defaultValue)
{
    const std::optional<std::string> text = GetPropertyAsString(map, name);
    // Going through text makes the string "120" as good as the number 120.
    return text ? strings::ParseInt(*text) : defaultValue;
}

std::optional<bool> GetPropertyAsBool(const Json& map, std::string_view name, bool defaultValue)
{
    const std::optional<int> number = GetPropertyAsInt(map, name, defaultValue ? 1 : 0);
    return number ? std::optional(*number != 0) : std::nullopt;
}

const Json* GetPropertyAsObjList(const Json& map, std::string_view name)
{
    const Json* value = FindProperty(map, name);
    return value && value->is_array() ? value : nullptr;
}

const Json* GetPropertyAsDic(const Json& map, std::string_view name)
{
    const Json* value = FindProperty(map, name);
    return value && value->is_object() ? value : nullptr;
}

Result<QLVPromoMetaData> ParseMetaData(std::string_view text, const Audience& audience)
{
    const Json root = json::Parse(text).value_or(Json());
    const Json* versionRouter = GetPropertyAsDic(root, audience.routerPropertyName);
    const auto chosenName = versionRouter ? ChooseRoot(*versionRouter, audience.appVersion) : std::nullopt;
    const Json* chosen = chosenName ? GetPropertyAsDic(root, *chosenName) : nullptr;
    if (!chosen)
        return Error{"the promotion metadata has nothing for this version of the app"};

    QLVPromoMetaData metaData{.IsSystemEnabled = GetPropertyAsBool(*chosen, "SystemEnabled", false) == true,
                              .PressToPlayString = ButtonText(root, audience.languageId),
                              .launchButtonMeta = {TextOrEmpty(*chosen, "FirstAd")}};
    if (const Json* names = GetPropertyAsObjList(*chosen, "Ads")) {
        // A dropped ad leaves no gap, so an index into allAds may differ from the position in the
        // "Ads" list.
        for (const Json& name : *names) {
            if (std::optional<QLVPromoAd> ad = ParseAd(root, ToText(name), audience.screenSize))
                metaData.allAds.push_back(std::move(*ad));
        }
    }
    return metaData;
}

} // namespace zarnok::QLVPromoDataParser
