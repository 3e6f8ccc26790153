/*
 * Lists the languages the app speaks and picks one by the system's language code. Each entry links
 * that code to the enum of the main table and to the field name of the legal texts, so both tables
 * follow the same choice.
 */
#pragma once

#include "frame/localization/MyLocalizationManager.h"
#include "platform/device/Device.h"

#include <algorithm>
#include <array>

namespace zarnok {

struct SupportedLanguage {
    std::string_view code;
    MyLocalizationManager::ELanguage language;
    /// The field of the legal-text table.
    std::string_view legalName;
};

// English must stay first, because `DetectLanguage` falls back to the front entry.
inline constexpr std::array<SupportedLanguage, 7> kSupportedLanguages{{
    {"en", MyLocalizationManager::ELanguage::English, "English"},
    {"fr", MyLocalizationManager::ELanguage::French, "French"},
    {"it", MyLocalizationManager::ELanguage::Italian, "Italian"},
    {"de", MyLocalizationManager::ELanguage::German, "German"},
    {"es", MyLocalizationManager::ELanguage::Spanish, "Spanish"},
    {"pt", MyLocalizationManager::ELanguage::Br_Portuguese, "Brazilian Portuguese"},
    {"ru", MyLocalizationManager::ELanguage::Russian, "Russian"},
}};

/// The system's language if the app speaks it, else English.
inline const SupportedLanguage& DetectLanguage()
{
    // The code must match exactly: "pt" finds Brazilian Portuguese, while "ja" is not listed and
    // gives English.
    const auto found = std::ranges::find(kSupportedLanguages, device::SystemLanguage(), &SupportedLanguage::code);
    return found == kSupportedLanguages.end() ? kSupportedLanguages.front() : *found;
}

} // namespace zarnok
