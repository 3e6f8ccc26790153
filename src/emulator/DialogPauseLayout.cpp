/*
 * Builds the pause menu in code: a header, a line for the countdown and one row of square tiles
 * bound to the handlers of `DialogPause`. All five tiles are created in every mode, since `Awake`
 * needs the stored buttons to hide them in multiplayer; the panel and the grid are already sized
 * for the two that remain. `ShrinkForSmallDisplay` later adjusts the finished grid.
 */
#include "emulator/CorvaneManager.h"
#include "emulator/DialogPause.h"
#include "emulator/Tile.h"
#include "frame/theme/DialogPanel.h"

namespace zarnok {

void DialogPause::Build(ui::Builder ui)
{
    using theme::ButtonStyle;
    using theme::DialogPanel;
    constexpr float kTileSize = 184;
    const bool twoButtons = CorvaneManager::IsInMultiplayerMode();

    DialogPanel panel(ui, twoButtons ? DialogPanel::kNormal : DialogPanel::kWide);
    panel.Header("_PAUSE_TITLE");
    _txtTimeOut = &panel.Paragraph();
    // The countdown text carries a color tag, which would otherwise show up as plain characters.
    _txtTimeOut->SetRichText(true);

    const auto grid = panel.Body().Child("Buttons").Height(kTileSize).Child("Grid").Stretch();
    grid.Grid(twoButtons ? 2 : 5, {kTileSize, kTileSize}, {theme::kGap, 0});
    _btnLayoutGroup = grid.object().Get<ui::GridLayoutGroup>();
    const auto tile = [&](const char* name, const char* key, const char* icon, void (DialogPause::*handler)(),
                          ButtonStyle style = ButtonStyle::Plain) {
        return &Tile(grid, name, key, theme::IconSprite(icon), style).OnClick(this, handler);
    };
    tile("BtnResume", "_AP_RESUME", "play", &DialogPause::OnResumeClicked, ButtonStyle::Primary);
    _btnSaveGame = tile("BtnSave", "_DIALOG_BUTTON_SAVE_GAME", "save", &DialogPause::OnSaveClicked);
    _btnSettings = tile("BtnSettings", "_OPTIONS_TITLE", "settings", &DialogPause::OnSettingsClicked);
    _btnReward = tile("BtnRewards", "_DIALOG_REWARDS_TITLE", "gift", &DialogPause::OnRewardButtonClicked);
    tile("BtnMainMenu", "_PAUSE_MAIN_MENU", "home", &DialogPause::OnMainClicked);
}

void DialogPause::ShrinkForSmallDisplay()
{
    // Tiles of 184 become 147.2 on each side.
    _btnLayoutGroup->cellSize = _btnLayoutGroup->cellSize * 0.8f;
    _btnLayoutGroup->object().transform.position.y -= 25;
    for (auto* label : _btnLayoutGroup->object().GetAllInChildren<ui::Text>(true))
        label->object().transform.position.y += 20;
}

} // namespace zarnok
