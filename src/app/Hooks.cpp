/*
 * Fills the function slots in `hooks` with calls into the input, backend and service classes, so
 * that code which knows just `frame/FeatureHooks.h` can reach them without including them. The
 * lambdas capture nothing and look their target up at each call.
 */
#include "app/App.h"
#include "backend/AccountManager.h"
#include "emulator/picture/GraphicFilter.h"
#include "frame/FeatureHooks.h"
#include "input/gamepad/ActiveController.h"
#include "input/navigation/ControlNavigationHandler.h"
#include "input/touch/TouchControlManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/consent/AgeGateSceneTest.h"
#include "services/help_desk/ZendeskManager.h"
#include "services/notifications/NotificationManager.h"
#include "services/web_views/WebviewManager.h"

namespace zarnok {

void app::InstallFeatureHooks()
{
    // The instance is looked up when the hook runs, not when it is installed, so the hooks may be
    // set before the managers exist. Without an instance the call does nothing; the other hooks
    // that test an instance follow the same rule.
    hooks::stateInFront = [](Object& state) {
        if (auto* navigation = ControlNavigationHandler::Instance())
            navigation->SetNewStateName(state);
    };
    hooks::dialogOpened = [] {
        TouchControlManager::SetControlEnabled(false);
        TouchControlManager::SetCanShowControl(false);
    };
    // True only if a page was showing and has been told to close, so the caller can tell whether
    // the call had an effect.
    hooks::closeWebPage = [] {
        auto* web = WebviewManager::instance();
        if (!web || !web->isShow())
            return false;
        web->CloseWebView();
        return true;
    };
    hooks::connectionChanged = [](bool connected) {
        if (AnalyticsManager* analytics = AnalyticsManager::instance())
            analytics->OnInternetConnectChanged(connected);
    };
    hooks::loadControllerMapping = [] { ActiveController::LoadMappingData(false); };
    hooks::showToast = [](const std::string& text, const std::string& icon) {
        if (auto* notifications = NotificationManager::instance())
            notifications->ShowToast(text, icon);
    };
    hooks::helpDeskText = [](const std::string& key) { return ZendeskManager::Localize(key); };
    hooks::isPixelPerfect = [] { return GraphicFilterS::isUsePixelPerfect(); };
    hooks::isUnderage = [] { return AccountManager::IsUnderage(); };
    hooks::appOpenCount = [] { return AnalyticsManager::CacheCountAppOpen(); };
    // The return type is spelt out because the two returns, a country code and `nullopt`, differ
    // in type. A country is given only while `forceTest` is set.
    hooks::testCountry = []() -> std::optional<std::string> {
        if (const AgeGateSceneTest* test = AgeGateSceneTest::instance(); test && test->forceTest)
            return test->countrycode;
        return std::nullopt;
    };
}

} // namespace zarnok
