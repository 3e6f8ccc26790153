#pragma once

#include "frame/utility/legacy/vexo/MyVexoBase.h"

namespace zarnok {

/// The panels that belong to one engine scene.
class MyVexoScene : public MyVexoIds {
public:
    MyVexoScene(ESceneID sceneID, std::string sceneName) : ID(sceneID), SceneName(std::move(sceneName)) {}

    const ESceneID ID;
    const std::string SceneName;
    ESceneState State = ESceneState::Idle;
    std::unique_ptr<MyVexoPanel> HUDPanel;
    std::vector<std::unique_ptr<MyVexoPanel>> ListPanel;

    /// A second HUD panel is dropped.
    void AddPanel(std::unique_ptr<MyVexoPanel> panel);
    MyVexoPanel* FindPanel(EPanelID id) const;
};

} // namespace zarnok
