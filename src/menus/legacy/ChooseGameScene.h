#pragma once

#include "menus/MenuScene.h"
#include "platform/ui/ScrollView.h"

namespace zarnok {

/// The scene "ChooseGame" of an app that carries several games: one cover for each ROM. Nothing in this app loads it.
class ChooseGameScene final : public MenuScene {
public:
    void Build(ui::Builder ui) override;

    void chooseGame(int indexGame);
    void OnBackButton();
    static void checkCallbackFromGameCenter();

private:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

    void InitCoverOfGame();
    ui::Button& BuildCover(const std::string& path);

    Ref<ui::ScrollView> _coverScrollRect;
    Ref<Object> _coverContent;
};

} // namespace zarnok
