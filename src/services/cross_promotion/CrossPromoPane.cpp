/*
 * Runs the main menu strip from creation to its first animation or its removal. Start either
 * launches GetCrossPromoList or, with neither a connection nor a completed cache, gives the
 * strip's room to the main panel. The routine makes empty carousel items as soon as the manager's
 * flag is set, and hands them their frames from SpriteFrames once loading has ended.
 */
#include "services/cross_promotion/CrossPromoPane.h"

#include "frame/config/GameConfigs.h"
#include "frame/device/NetworkManager.h"
#include "frame/theme/Theme.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/cross_promotion/AnimatedImage.h"
#include "services/cross_promotion/CrossPromoManager.h"
#include "services/cross_promotion/InfiniteScroll.h"

namespace zarnok {
namespace {

void OnCompletedCreatedGif()
{
    AnalyticsManager::instance()->AdViewed(AnalyticsManager::EAdType::banner, AnalyticsManager::AdLocation::mainMenu);
}

} // namespace

CrossPromoPane& CrossPromoPane::Create(ui::Builder parent, Object& mainPanel)
{
    const Assembly assembly;
    const auto ui = parent.Child("CrossPromoPane");
    auto& pane = ui.Add<CrossPromoPane>();
    pane._ground = &ui.Add<ui::Image>(theme::Shape("well").Sliced(theme::kGap));
    pane._ground->SetEnabled(false);
    pane._contents = &ui.Child("Contents").Stretch(Insets::All(4)).Add<InfiniteScroll>();
    pane._mainMenuKolmarRT = &mainPanel;
    return pane;
}

void CrossPromoPane::Start()
{
    // The stored flag lets an offline start go on, because the frames can come from the disk
    // cache.
    if (NetworkManager::IsConnect() || CrossPromoManager::completedCreateGif()) {
        StartRoutine(GetCrossPromoList());
    } else {
        _isHiddenOffline = true;
        GiveWay();
    }
}

bool CrossPromoPane::hasGivenUp() const
{
    const CrossPromoManager* manager = CrossPromoManager::instance();
    // Once the strip has loaded, a later failure in the manager no longer counts.
    return _isHiddenOffline || (!_isLoadedCrossPromo && manager && manager->HasGivenUp());
}

void CrossPromoPane::GiveWay()
{
    SetActive(false);
    Transform& panel = _mainMenuKolmarRT->transform;
    // Distance of the panel's top right corner from its anchor, taken before size and position
    // change. Subtracting it moves that corner onto the anchor and leaves the lower left one in
    // place: with pivot 0.5, height -152 and y -76 it is -152, so both become 0.
    const Vec2 topRightOffset = panel.position + panel.sizeDelta * (Vec2{1, 1} - panel.pivot);
    panel.sizeDelta = panel.sizeDelta - topRightOffset;
    panel.position = panel.position - topRightOffset * panel.pivot;
}

Routine CrossPromoPane::GetCrossPromoList()
{
    co_await Until([] { return CrossPromoManager::instance() && CrossPromoManager::completedCreateGif(); });
    const CrossPromoManager& manager = *CrossPromoManager::instance();
    // A copy, because the routine waits again before it uses the titles a second time.
    const std::vector<CrossPromoObject> titles = manager.listObj();
    _ground->SetEnabled(!titles.empty());
    std::vector<Ref<AnimatedImage>> items;
    for (const CrossPromoObject& title : titles) {
        items.emplace_back(&AnimatedImage::Create(*_contents, fmt::format("Promo{}", title.index)));
        items.back()->setEmptyItem(title.width, title.height);
    }

    // The flag may run ahead of the frames, and an item keeps the frames that it is given.
    co_await Until([&] { return GameConfigs::isLoadedLogo && !manager.IsLoading(); });
    // Dragging and gliding stay off until here, so the strip stands still while its items are
    // empty.
    _contents->moving = true;
    for (const CrossPromoObject& title : titles)
        items[title.index]->Play(SpriteFrames::instance().GetSpriteFrame(title.index), title);

    _isLoadedCrossPromo = true;
    if (titles.empty())
        GiveWay();
    else
        OnCompletedCreatedGif();
}

} // namespace zarnok
