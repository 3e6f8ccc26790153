#pragma once

#include "frame/scenes/BaseGameDialog.h"
#include "frame/theme/DialogPanel.h"

namespace zarnok {

/// A titled list of choices for the sign-up form.
class DialogSubscribePicker : public BaseGameDialog {
public:
    Ref<ui::Text> title;

protected:
    /// The header, the close button and the scrolling grid.
    void BuildList(theme::DialogPanel& panel, int columns, Vec2 cellSize);
    void ScrollToStart();

    Ref<Object> _grid;
};

/// Its data is one "code,name" on each line. Other lines are skipped.
class DialogSubscribeSingleSelect final : public DialogSubscribePicker {
public:
    std::function<void(const std::string& code, const std::string& name)> onSelected;

    void Build(ui::Builder ui) override;
    void OnLoaded(const std::string& data) override;

private:
    void OnEntryClicked(const std::string& code, const std::string& name);
};

/// Picks gaming platforms. Its data and its result are their English names, joined by commas.
class DialogSubscribeMultiSelect final : public DialogSubscribePicker {
public:
    Action onSelected;

    /// Such a list, short enough for a button: the first in the player's language, and how many more there are.
    static std::string Summary(std::string_view platforms);

    void Build(ui::Builder ui) override;
    void OnLoaded(const std::string& data) override;
    void OnBecomeForeground() override;
    void OnDoneClicked(const std::string& data) override;

private:
    void OnCheckboxChanged(const std::string& platform, bool check);

    Ref<ui::Button> _btnSelect;
    std::vector<std::string> _selectedPlatforms;
};

} // namespace zarnok
