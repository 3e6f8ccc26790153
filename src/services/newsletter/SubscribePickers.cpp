/*
 * Fills the picker dialogs from their data string and hands the result to `onSelected`. In the
 * single choice one tap reports and finishes; the multiple choice gathers names in
 * `_selectedPlatforms` and reports them when the done button is pressed. The grid must be built
 * before OnLoaded runs, and so must the done button of the multiple choice, because both are used
 * there without a check.
 */
#include "services/newsletter/SubscribePickers.h"

#include "frame/localization/MyLocalizationManager.h"
#include "frame/widgets/MyVexoScrollView.h"
#include "platform/codec/Strings.h"

namespace zarnok {
namespace {

struct Platform {
    // Goes into the data and the result and is compared exactly, so a changed name no longer
    // matches lists made with the old one. The key serves only for the text on screen.
    std::string_view name;
    std::string_view key;
};

constexpr Platform kPlatforms[] = {{"Home Console", "_SUBSCRIBE_NEWS_PLATFORM_CONSOLE"},
                                   {"Handheld", "_SUBSCRIBE_NEWS_PLATFORM_HANDHELD"},
                                   {"PC", "_SUBSCRIBE_NEWS_PLATFORM_PC"},
                                   {"Mobile", "_SUBSCRIBE_NEWS_PLATFORM_MOBILE"},
                                   {"Arcade", "_SUBSCRIBE_NEWS_PLATFORM_ARCADE"},
                                   {"Retro Console", "_SUBSCRIBE_NEWS_PLATFORM_RETRO"}};

} // namespace

void DialogSubscribePicker::ScrollToStart()
{
    _grid->GetInParents<MyVexoScrollView>()->MoveToStart(0.2f);
}

void DialogSubscribeSingleSelect::OnLoaded(const std::string& data)
{
    BaseGameDialog::OnLoaded(data);
    for (const std::string& line : strings::Split(data, '\n')) {
        // "GB,United Kingdom" gives two parts, the code and the name. A name with a comma of its
        // own would give three, and its line would be left out.
        const std::vector<std::string> parts = strings::Split(strings::Trim(line), ',');
        if (parts.size() != 2)
            continue;
        theme::Button(*_grid, "Entry_" + parts[0])
            .OnClick(this, &DialogSubscribeSingleSelect::OnEntryClicked, parts[0], parts[1])
            .label->SetText(parts[1]);
    }
    ScrollToStart();
}

void DialogSubscribeSingleSelect::OnEntryClicked(const std::string& code, const std::string& name)
{
    if (onSelected)
        onSelected(code, name);
    OnDoneClicked({});
}

std::string DialogSubscribeMultiSelect::Summary(std::string_view platforms)
{
    const std::vector<std::string> names = strings::Split(platforms, ',');
    // "PC,Mobile,Arcade" becomes the translated name of PC followed by " +2". A first name that is
    // not in the table is shown as it stands.
    const auto* known = std::ranges::find(kPlatforms, names.front(), &Platform::name);
    const std::string first = known == std::end(kPlatforms) ? names.front() : LoadKey(known->key);
    return names.size() == 1 ? first : fmt::format("{} +{}", first, names.size() - 1);
}

void DialogSubscribeMultiSelect::OnLoaded(const std::string& data)
{
    BaseGameDialog::OnLoaded(data);
    // Empty data leaves the list as it is, and with nothing in it the done button starts disabled.
    if (!data.empty())
        _selectedPlatforms = strings::Split(data, ',');
    _btnSelect->interactable = !_selectedPlatforms.empty();
    for (const Platform& platform : kPlatforms) {
        const std::string name(platform.name);
        auto& box = theme::Toggle(*_grid, strings::ReplaceAll(name, " ", ""), platform.key);
        // Restoring a tick must not count as a change: OnCheckboxChanged would move the name to
        // the end of the list.
        box.SetOnWithoutNotify(std::ranges::find(_selectedPlatforms, name) != _selectedPlatforms.end());
        box.onValueChanged.Add(this, std::bind_front(&DialogSubscribeMultiSelect::OnCheckboxChanged, this, name));
    }
    ScrollToStart();
}

void DialogSubscribeMultiSelect::OnBecomeForeground()
{
    BaseGameDialog::OnBecomeForeground();
    _grid->GetInChildren<ui::Toggle>()->Select();
}

void DialogSubscribeMultiSelect::OnCheckboxChanged(const std::string& platform, bool check)
{
    // Erasing first keeps a name from being listed twice. A newly ticked one goes to the end, so
    // the result follows the order of ticking: "PC,Mobile" becomes "PC,Mobile,Arcade".
    std::erase(_selectedPlatforms, platform);
    if (check)
        _selectedPlatforms.push_back(platform);
    _btnSelect->interactable = !_selectedPlatforms.empty();
}

void DialogSubscribeMultiSelect::OnDoneClicked(const std::string& data)
{
    if (onSelected)
        onSelected(fmt::format("{}", fmt::join(_selectedPlatforms, ",")));
    BaseGameDialog::OnDoneClicked(data);
}

} // namespace zarnok
