#pragma once

#include "frame/scenes/BaseGameScene.h"

namespace zarnok {

/// A screen shown in front of a scene. It gets one data text when it opens and one when it closes.
class BaseGameDialog : public BaseGameScene {
public:
    using Action = std::function<void(const std::string&)>;
    using OnClosePopDialogAction = std::function<void(Object& scene)>;

    // Words in the data. Several are joined with ",".
    static constexpr char BUTTON_ACTION_POSITIVE_DEFAULT[] = "BUTTON_ACTION_POSITIVE_DEFAULT";
    static constexpr char BUTTON_ACTION_POSITIVE_OPTIONAL[] = "BUTTON_ACTION_POSITIVE_OPTIONAL";
    static constexpr char BUTTON_ACTION_NEGATIVE[] = "BUTTON_ACTION_NEGATIVE";
    static constexpr char BUTTON_ACTION_BACK[] = "BUTTON_ACTION_BACK";
    static constexpr char BUTTON_ACTION_CLOSE[] = "BUTTON_ACTION_CLOSE";
    static constexpr char NO_SFX[] = "NO_SFX";
    static constexpr char CLOSE_PREVIOUS_DIALOGS[] = "CLOSE_PREVIOUS_DIALOGS";

    void OnLoaded(const std::string& data) override { onLoadEvent(data); }
    virtual void OnCloseClicked(const std::string& data);
    void OnCloseClicked(std::initializer_list<std::string_view> dataArray);
    virtual void OnDoneClicked(const std::string& data);
    virtual void OnOpen(const std::string& data);
    virtual void OnClose(const std::string& data);

    Event<const std::string&> onCloseEvent;
    /// It closes when a dialog above it closes itself and those below.
    bool canBeClosedIndirectly = true;
    bool canBeClosedByPhysicalBackBtn = true;
    /// Closing this one closes every dialog.
    bool ClosePreviousDialogs = false;
    /// Runs just before the back key closes it.
    OnClosePopDialogAction onClosePopDialogAction;
    /// Runs when it closes with `BUTTON_ACTION_CLOSE` in the data.
    Action closeAction;

protected:
    /// For layouts: the button calls `OnCloseClicked(data)`.
    ui::Button& CloseOnClick(ui::Button& button, std::string data = BUTTON_ACTION_CLOSE);
};

} // namespace zarnok
