/*
 * Lays out a title above a strip that scrolls sideways only, and makes the framed cover buttons
 * that the scene adds to that strip. Build has to run before BuildCover, which parents each cover
 * to the content object stored here.
 */
#include "frame/theme/Theme.h"
#include "input/images/MyImageLoader.h"
#include "menus/legacy/ChooseGameScene.h"

namespace zarnok {

void ChooseGameScene::Build(ui::Builder ui)
{
    theme::Backdrop(ui).color = theme::kDimText;
    const auto controls = BuildControls(ui).Column(theme::kGap, Insets::All(theme::kMargin));
    theme::Label(controls, "Title", theme::TextStyle::Title, "_MENU_CHOOSE_GAME").SetCapitals(true);

    const auto strip = controls.Child("Covers").Height(480);
    _coverScrollRect = &strip.Add<ui::ScrollView>();
    _coverScrollRect->vertical = false;
    _coverContent = strip.Child("Content")
                        .Row(theme::kMargin, Insets::All(theme::kGap))
                        .Aligned(ui::Align::Center, ui::Align::Center);
    _coverScrollRect->content = _coverContent;
}

ui::Button& ChooseGameScene::BuildCover(const std::string& path)
{
    // The object is named by the part after the last slash, so Cover/Cover1 gives Cover1. Without
    // a slash, rfind returns npos, npos + 1 wraps to 0 and the whole path is the name.
    const auto cover =
        theme::Framed(ui::Builder(*_coverContent).Child(path.substr(path.rfind('/') + 1))).Size(364, 404);
    // The game's logo stands in for a cover that is missing.
    const auto picture =
        ui::Builder(theme::Picture(cover, "Picture", Sprite::Load("Textures/logo"))).Stretch(Insets::All(22));
    auto& loader = picture.Add<MyImageLoader>(path);
    loader.m_NeedCall = true;
    loader.Refresh();
    return cover.Add<ui::Button>();
}

} // namespace zarnok
