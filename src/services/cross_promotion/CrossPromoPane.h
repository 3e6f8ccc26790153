#pragma once

#include "platform/ui/Builder.h"

namespace zarnok {

class InfiniteScroll;

/// The main menu's strip of other titles.
class CrossPromoPane final : public Component {
public:
    /// What a strip needs to show a 16:9 title at full size. Taller items shrink to fit.
    static constexpr float kHeight = 152;

    /// Adds the strip as a child of `parent`; the caller places it above or to the right of `mainPanel`, which takes
    /// that room when there is nothing to show.
    static CrossPromoPane& Create(ui::Builder parent, Object& mainPanel);

    /// Every title has its animation.
    bool isLoadedCrossPromo() const { return _isLoadedCrossPromo; }
    /// Nothing will come to show in this run for now: the strip is hidden, or its content has failed.
    bool hasGivenUp() const;

private:
    void Start() override;
    void GiveWay();
    Routine GetCrossPromoList();

    Ref<ui::Image> _ground;
    Ref<InfiniteScroll> _contents;
    Ref<Object> _mainMenuKolmarRT;
    bool _isLoadedCrossPromo = false;
    bool _isHiddenOffline = false;
};

} // namespace zarnok
