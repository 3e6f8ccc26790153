/*
 * Builds the app's managers, each as a component on a root object of its own in the `World`.
 * `app::Start` calls this after the SDKs are installed, the configuration is loaded and the window
 * is open, and does not reach it if the window fails. The order of the lines is behaviour, not
 * style: moving one changes when that manager wakes and updates relative to the others.
 */
#include "app/App.h"
#include "backend/AccountManager.h"
#include "backend/CorvaneSDK.h"
#include "backend/ServicesManager.h"
#include "frame/EventManager.h"
#include "frame/GameManager.h"
#include "frame/device/NetworkManager.h"
#include "frame/localization/CorvaneLocalizationMng.h"
#include "frame/scenes/SceneController.h"
#include "input/InputManagers.h"
#include "menus/tutorial/TutorialFlow.h"
#include "multiplayer/MultiplayerManager.h"
#include "platform/scene/World.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/FirebaseManager.h"
#include "services/consent/AgeGateSceneTest.h"
#include "services/consent/AttManager.h"
#include "services/cross_promotion/CrossPromoManager.h"
#include "services/help_desk/ZendeskManager.h"
#include "services/notifications/NotificationManager.h"
#include "services/web_views/WebviewManager.h"

namespace zarnok {
namespace {

// The root carries the given name and `Manager` is added to it without arguments.
template <class Manager>
void Create(std::string name)
{
    World::CreateRoot(std::move(name)).Add<Manager>();
}

} // namespace

// They wake in this order, and update in it too.
void app::CreateManagers()
{
    // Named so that it lives until the function returns, past the last manager; an unnamed
    // temporary would be gone before the first one is created.
    const Assembly assembly;
    Create<EventManager>("EventManager");
    Create<AudioController>("AudioController");
    Create<NetworkManager>("NetworkManager");
    Create<CorvaneLocalizationMng>("CorvaneLocalizationMng");
    Create<SceneController>("SceneController");
    Create<GameManager>("GameManager");
    // This call and the next stand within the list on purpose of order: whatever they create comes
    // after `GameManager` and before `CorvaneSDK`.
    CreateInputManagers();
    TutorialFlow::Create();

    Create<CorvaneSDK>("CorvaneSDK");
    Create<AccountManager>("AccountManager");
    Create<ServicesManager>("ServicesManager");
    Create<MultiplayerManager>("MultiplayerManager");

    Create<FirebaseManager>("FirebaseManager");
    Create<AnalyticsManager>("AnalyticsManager");
    Create<AdsManager>("AdsManager");
    Create<NotificationManager>("NotificationManager");
    Create<AttManager>("AttManager");
    Create<AgeGateSceneTest>("AgeGateSceneTest");
    Create<WebviewManager>("WebviewManager");
    Create<CrossPromoManager>("CrossPromoManager");
    Create<ZendeskManager>("ZendeskManager");
}

} // namespace zarnok
