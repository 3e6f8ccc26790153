#pragma once

#include "frame/scenes/BaseGameDialog.h"

namespace zarnok {

class DialogSelectGameVersion;

/// One ROM language in the list.
class LanguageButton final : public ui::Button {
public:
    int index = 0;
    std::string languageCode;
    std::string languageName;
    Ref<Object> tick;
    Ref<DialogSelectGameVersion> dialogGameVersion;

    void OnButtonPressed();
};

/// Chooses the language of the ROM that the next game loads.
class DialogSelectGameVersion final : public BaseGameDialog {
public:
    void Build(ui::Builder ui) override;
    void OnLanguageSelected(int index);
    void OnBtnDonePressed();

    /// When set, a confirmed choice runs this in place of closing the dialog.
    Action confirmAction;

private:
    static constexpr int kNoLanguage = -1;

    void Awake() override;
    LanguageButton& BuildLanguageButton(const std::string& code);
    void LinkButtons();
    void OnConfirm(const std::string& data);

    Ref<Object> container;
    Ref<ui::Button> closeButton;
    Ref<ui::Button> doneButton;
    std::vector<Ref<LanguageButton>> buttonList;
    int currentLanguageIndex = kNoLanguage;
    int previousLanguageIndex = kNoLanguage;
};

} // namespace zarnok
