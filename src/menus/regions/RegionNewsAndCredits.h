#pragma once

#include "menus/regions/Region.h"

namespace zarnok {

/// The news button and its badge.
class RegionNewsAndCredits final : public Region {
public:
    explicit RegionNewsAndCredits(Ref<Object> alertNews) : _alertNews(std::move(alertNews)) {}

    void RefreshAlert();
    void OnBtnNewsClicked();

private:
    Routine OpenURL();

    Ref<Object> _alertNews;
    RoutineHandle _opening;
};

} // namespace zarnok
