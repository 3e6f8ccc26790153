/*
 * Builds the menu's object tree and fills in the references that the scene's other methods use, so
 * Build has to run before them. The background comes first, then the logo, then a controls layer
 * that holds the two side panels and the buttons. Helpers make the single pieces, and Build wires
 * their clicks to the scene and attaches a region to each. The intro and the animator come last
 * because they need the logo, the controls and the video.
 */
#include "frame/theme/Theme.h"
#include "frame/widgets/CustomGlow.h"
#include "frame/widgets/buildVersion.h"
#include "menus/CanvasSafeArea.h"
#include "menus/MainMenuScene.h"
#include "menus/regions/RegionControlsAndLeaders.h"
#include "menus/regions/RegionNewsAndCredits.h"
#include "menus/regions/RegionSettings.h"
#include "menus/regions/RegionSubscription.h"
#include "menus/visuals/Logos.h"
#include "menus/visuals/MainMenuAnimator.h"
#include "menus/visuals/MainMenuIntro.h"
#include "menus/visuals/SlideShowController.h"
#include "menus/visuals/SlideShowItem.h"
#include "services/cross_promotion/CrossPromoPane.h"

namespace zarnok {
namespace {

using theme::kMargin;

constexpr float kTileSize = 88;
constexpr float kTileNameWidth = 164;
// This is 24 wider than the right panel's usual 280, so at that width the carousel reaches past
// the panel.
constexpr float kCarouselWidth = 304;

/// A square button with its name beneath it.
ui::Button& Tile(ui::Builder parent, std::string name, std::string_view icon, std::string_view key, Vec2 corner,
                 Vec2 offset)
{
    auto& button =
        theme::IconButton(parent, std::move(name), theme::IconSprite(icon), theme::ButtonStyle::Plain, kTileSize);
    // The plate keeps the name legible against the street's lights.
    const auto plate = theme::Plate(ui::Builder(button).Pin(corner, offset), "Name", theme::kNight.WithAlpha(0.8f));
    plate.Pin(ui::kBottom, {0, -40}).Size(kTileNameWidth, 34).Row(0, Insets::Of(theme::kGap, 0));
    button.label = &theme::Label(plate, "Text", theme::TextStyle::Button, key);
    button.label->fontSize = 23;
    button.label->wrap = false; // A long name shrinks a little rather than touching the plate's ends.
    return button;
}

ui::Button& StartButton(ui::Builder parent)
{
    auto& button = parent.Child("BtnStart").Add<ui::Button>();
    theme::Dress(button, "_MENU_START", theme::ButtonStyle::Primary, "play");
    button.label->fontSize = 46;
    // It stands between the video's two fighters, whatever the screen's shape.
    ui::Builder(button).Pin(ui::kCenter).Size(330, 100);
    // Pin anchors both axes at the middle, so this comes after it and changes only the height: 40%
    // up, beneath the logo's place, which begins at 52%.
    button.object().transform.anchorMin.y = button.object().transform.anchorMax.y = 0.4f;
    return button;
}

ui::Button& SignUpButton(ui::Builder parent)
{
    auto& button = theme::Button(parent, "SignUp", "_MENU_SIGN_UP", theme::ButtonStyle::Plain, "mail");
    button.label->fontSize = 21;
    // Built hidden; RegionSubscription is given the object and governs whether it is seen.
    const auto ui = ui::Builder(button).Pin(ui::kTopLeft, {kMargin, -kMargin}).Size(204, theme::kRowHeight).Hidden();
    const auto glow = ui.Child("Glow").Floating().Stretch();
    // Moved to the front of the sibling order, so that it lies behind the button's icon and text.
    glow.object().SetSiblingIndex(0);
    glow.Add<ui::Image>(theme::ButtonSprite(theme::ButtonStyle::Blue), Color().WithAlpha(0));
    glow.Add<CustomGlow>();
    return button;
}

ui::Builder NewsBadge(ui::Builder button)
{
    // The positive offset pushes the badge 12 units out past the button's corner. It starts hidden
    // and is handed to the news region.
    const auto badge = button.Child("AlertNews").Pin(ui::kTopRight, {12, 12}).Size(34, 34).Hidden();
    badge.Add<ui::Image>(theme::Shape("disc"), theme::kMagenta);
    auto& mark = theme::Label(badge, "Mark", theme::TextStyle::Button);
    mark.SetText("!");
    ui::Builder(mark).Stretch();
    return badge;
}

VideoPlayer& Background(ui::Builder ui)
{
    // The still shows until the video's first picture does, and stays if there is none.
    theme::Backdrop(ui);
    const auto background = ui.Child("BackgroundVideo").Stretch();
    auto& video = background.Add<VideoPlayer>();
    video.soundtrack = AudioClip("Sounds/MenuMusic");
    video.isLooping = true;
    video.raycastTarget = true;
    background.Add<SlideShowItem>();
    return video;
}

ui::Builder GameLogo(ui::Builder ui)
{
    // The outer object reserves the band from 52% to 96% of the height. The inner one is returned,
    // so the intro works on the picture and not on its band.
    const auto logo = ui.Child("LogoPlace").Anchors({0, 0.52f}, {1, 0.96f}).Child("Logo");
    logo.Add<ui::Image>();
    auto& loader = logo.Add<MyImageLoader>("Textures/logo");
    loader.m_NeedCall = loader.m_NativeSize = true;
    logo.Add<MainMenuLogoLocalizer>().mainMenuLogo = &loader;
    return logo;
}

void ConsoleLogo(ui::Builder ui)
{
    const auto logo = ui.Child("ConsoleLogo").Pin(ui::kBottom, {0, 20}).Size(170, 34);
    logo.Add<ui::Image>().aspect = ui::Image::Aspect::Fit;
    // Made without a path, unlike the game logo's loader, which starts with one.
    logo.Add<MyImageLoader>().m_NeedCall = true;
    logo.Add<ConsoleLogoLocalizer>();
}

} // namespace

void MainMenuScene::Build(ui::Builder ui)
{
    auto& video = Background(ui);
    const auto logo = GameLogo(ui);
    const auto controls = BuildControls(ui);
    // The left panel stops where the right one begins. CanvasSafeArea leaves both untouched on a
    // screen without a cut-out, so they must already fit together here, and otherwise it sets them
    // again by the same scheme.
    const auto left = controls.Child("PanelLeft").Stretch({.right = CanvasSafeArea::kPanelWidth});
    const auto right =
        controls.Child("PanelRight").Anchors(ui::kBottomRight, ui::kTopRight, {.left = -CanvasSafeArea::kPanelWidth});
    _canvasSafeArea = &ui.Add<CanvasSafeArea>(left, right, this);

    auto& start = StartButton(controls).OnClick(this, &MainMenuScene::OnBtnStartClicked);
    // The panels were built earlier; this puts the button ahead of them in the sibling order, so
    // they lie over it where they overlap.
    start.object().SetSiblingIndex(0);
    _regionStart = &start.object().Add<RegionStart>();

    auto& settings = Tile(left, "BtnSettings", "settings", "_SETTINGS_TITLE", ui::kBottomLeft, {56, 56});
    _regionSettings = &settings.OnClick(this, &MainMenuScene::OnBtnSettingsClicked).object().Add<RegionSettings>();

    // 228 - 56 = 172 from the settings tile, which leaves 8 between the two name plates of 164.
    // The plates, not the 88 wide buttons, set the spacing.
    auto& news = Tile(left, "BtnNews", "news", "_MENU_NEWS", ui::kBottomLeft, {228, 56});
    news.OnClick(this, &MainMenuScene::OnBtnNewsClicked);
    _regionNewsAndCredits = &news.object().Add<RegionNewsAndCredits>(NewsBadge(news));

    // A child of the whole controls layer, so a change in the panels' widths does not move it. On
    // narrow screens UpdateUI shifts it from this position.
    auto& leaders = Tile(controls, "BtnLeaderboard", "trophy", "_MENU_LEADERBOARD", ui::kTopRight, {-56, -kMargin});
    leaders.OnClick(this, &MainMenuScene::OnBtnSocialClicked);
    _regionControlsAndLeaders = &leaders.object().Add<RegionControlsAndLeaders>(&leaders);

    auto& signUp = SignUpButton(left).OnClick(this, &MainMenuScene::OnBtnSignUpPressed);
    // Sits on the panel rather than on its button, which starts hidden.
    _regionSubscription = &left.Add<RegionSubscription>(&signUp.object());

    _crossPromoPane = &CrossPromoPane::Create(right, left.object());
    ui::Builder(*_crossPromoPane)
        .Pin(ui::kBottomRight, {-theme::kGap, theme::kGap})
        .Size(kCarouselWidth, CrossPromoPane::kHeight);

    ConsoleLogo(controls);
    ui::Builder(theme::Label(controls, "Version", theme::TextStyle::Caption))
        .Pin(ui::kTop)
        .Size(200, 30)
        .Add<buildVersion>();

    // Made before the animator, as the slide show controller takes its address. The controls layer
    // must already carry a CanvasGroup.
    auto& intro = ui.Add<MainMenuIntro>(logo, controls.object().Get<ui::CanvasGroup>());
    _mainMenuAnimator = &ui.Add<MainMenuAnimator>(&video.object().Add<SlideShowController>(&video, &intro));
}

} // namespace zarnok
