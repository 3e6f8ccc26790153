/*
 * Gives the consent dialogs their answers, legal links and texts. An answer closes the dialog and
 * then passes the result to the handler set by whoever opened it. Links go through one method that
 * deals with being offline, and texts are looked up by age class and region with the plain key as
 * a fallback.
 */
#include "services/consent/dialogs/ConsentDialog.h"

#include "backend/AccountManager.h"
#include "frame/GameManager.h"
#include "frame/config/GameConfigs.h"
#include "frame/device/NetworkManager.h"
#include "frame/localization/MyLocalizationManager.h"
#include "frame/theme/Theme.h"
#include "services/web_views/WebviewManager.h"

namespace zarnok {
namespace {

const char* AgeSuffix()
{
    // The order must follow the values of `TYPE_AGE`, which serve as the index; `at` throws for a
    // value beyond the three.
    constexpr std::array kSuffixes{"_UNDERAGE", "_MIDAGE", "_OVERAGE"};
    return kSuffixes.at(static_cast<std::size_t>(AccountManager::AgeType()));
}

// The string table's names for the regions are not those of the country index.
const char* RegionSuffix()
{
    switch (GameConfigs::SavedCountryType()) {
    case GameConfigs::TYPE_COUNTRY_INDEX::gdpr:
        return "_GDPR";
    case GameConfigs::TYPE_COUNTRY_INDEX::ccpa:
        return "_COPPA";
    default:
        return "_ROW";
    }
}

std::string LoadVariant(const std::string& key, const std::string& variant)
{
    // A missing variant is normal and falls back to the general wording.
    return LoadKey(MyLocalizationManager::CheckKey(variant) ? variant : key);
}

} // namespace

void ConsentDialog::Answer(const std::string& result, const std::string& closeData)
{
    // Closing comes first, because the handler may open the next dialog straight away. `closeData`
    // goes to the closing and `result` to the handler, so the two can differ.
    OnCloseClicked(closeData);
    if (closeAction)
        closeAction(result);
}

void ConsentDialog::OnButtonTermsOfUsePressed()
{
    OpenLink(WebviewManager::instance()->LinkTermsOfService());
}

void ConsentDialog::OnButtonPrivacyPolicyPressed()
{
    OpenLink(WebviewManager::instance()->LinkPrivacyPolicy());
}

void ConsentDialog::OpenLink(const std::string& url)
{
    // The retry calls this method again with the same address, so the notice returns for as long
    // as there is no connection.
    if (!NetworkManager::IsConnect())
        GameManager::CreateNoInternetDialog("", Guard([this, url](const std::string&) { OpenLink(url); }));
    else if (OpensLinksInApp())
        WebviewManager::instance()->Show(url);
    else
        device::OpenUrl(url);
}

void ConsentDialog::AddTermsOfUseLink(ui::Builder parent)
{
    theme::Link(parent, "BtnTermsOfUse", "LEGAL_BUTTON_TERMS_OF_USE")
        .OnClick(this, &ConsentDialog::OnButtonTermsOfUsePressed);
}

void ConsentDialog::AddPrivacyPolicyLink(ui::Builder parent)
{
    theme::Link(parent, "BtnPrivacyPolicy", "LEGAL_BUTTON_PRIVACY_POLICY")
        .OnClick(this, &ConsentDialog::OnButtonPrivacyPolicyPressed);
}

std::string ConsentDialog::TitleFor(const std::string& key)
{
    // Under ccpa, KEY is looked up as KEY_COPPA.
    return LoadVariant(key, key + RegionSuffix());
}

std::string ConsentDialog::BodyFor(const std::string& key)
{
    // Age comes before region, as in KEY_OVERAGE_GDPR. If that row is missing, the plain KEY is
    // used, without trying KEY_GDPR.
    return LoadVariant(key, key + AgeSuffix() + RegionSuffix());
}

std::string ConsentDialog::Paragraphs(std::initializer_list<std::string> keys)
{
    std::string text;
    for (const std::string& key : keys)
        text += (text.empty() ? "" : "\n\n") + LoadKey(key);
    return text;
}

} // namespace zarnok
