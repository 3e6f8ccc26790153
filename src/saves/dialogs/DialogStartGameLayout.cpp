/*
 * Lays out the start dialog as a column of buttons and binds each to its handler. Buttons that the
 * dialog later hides, dims or disables are kept in members; the single-player one is not.
 */
#include "frame/theme/DialogPanel.h"
#include "saves/dialogs/DialogStartGame.h"

namespace zarnok {

void DialogStartGame::Build(ui::Builder ui)
{
    using enum theme::ButtonStyle;
    theme::DialogPanel panel(ui, theme::DialogPanel::kNarrow);
    panel.Header("_START_GAME_TITLE");
    const auto body = panel.Body();

    theme::Button(body, "BtnSingle", "_START_GAME_SINGLE", Primary, "person")
        .OnClick(this, &DialogStartGame::OnSinglePlayClicked);

    _btnMulti = &theme::Button(body, "BtnMulti", "_MULTIPLAYER_LOCAL", Plain, "wifi")
                     .OnClick(this, &DialogStartGame::OnMultiplayPlayClicked);
    // `OnEnable` sets the alpha of this group without a null test, so it has to exist by then.
    _btnMulti->object().Add<ui::CanvasGroup>();

    _btnOnline = &theme::Button(body, "BtnOnline", "_MULTIPLAYER_ONLINE", Plain, "globe")
                      .OnClick(this, &DialogStartGame::OnOnlinePlayClicked);
    _btnOnline->object().Add<ui::CanvasGroup>();

    _btnLoad = &theme::Button(body, "BtnLoad", "_SAVE_LOAD_LOAD_TITLE", Plain, "load")
                    .OnClick(this, &DialogStartGame::OnLoadButtonClicked, "");

    _btnGameVersion = &theme::Button(body, "BtnGameVersion", "_SETTINGS_GAME_VERSION", Plain, "globe")
                           .OnClick(this, &DialogStartGame::OnGameVersionButtonClicked, "");
    // The version button's own icon doubles as the flag: it shows the globe until
    // `ShowGameVersionFlag` finds a flag for the language.
    _imgGameVersion = _btnGameVersion->object().FindChild("Icon")->Get<ui::Image>();

    CloseOnClick(panel.CloseButton());
}

} // namespace zarnok
