/*
 * Lists the ROM languages as buttons and switches the language once a choice is confirmed. Awake
 * builds the buttons and preselects the current language; a press travels through LanguageButton
 * to OnLanguageSelected, which moves the tick. Done reaches OnConfirm directly or through a
 * question, and OnConfirm applies the language.
 */
#include "menus/settings/DialogSelectGameVersion.h"

#include "frame/GameManager.h"
#include "frame/config/GameConfigs.h"
#include "frame/localization/MyLocalizationManager.h"
#include "menus/MainMenuScene.h"
#include "platform/codec/Strings.h"

namespace zarnok {

void LanguageButton::OnButtonPressed()
{
    dialogGameVersion->OnLanguageSelected(index);
}

void DialogSelectGameVersion::Awake()
{
    for (const std::string& code : GameConfigs::romLanguages) {
        LanguageButton& button = BuildLanguageButton(code);
        button.label->SetText(GameConfigs::GetLanguage(code, true));
        // Read before the button joins the list, so it equals the button's position there (0 for
        // the first). OnConfirm uses it as a subscript.
        button.index = static_cast<int>(buttonList.size());
        button.languageCode = code;
        button.languageName = GameConfigs::GetLanguage(code);
        button.dialogGameVersion = this;
        buttonList.emplace_back(&button);
        // Case is ignored because OnConfirm stores the code in upper case: "en" has to match "EN".
        if (strings::EqualsIgnoreCase(code, GameConfigs::ROMLanguageCode()))
            previousLanguageIndex = button.index;
    }
    // Without a match this passes kNoLanguage, so no tick shows.
    OnLanguageSelected(previousLanguageIndex);
    LinkButtons();
}

void DialogSelectGameVersion::LinkButtons()
{
    if (buttonList.empty())
        return;
    constexpr auto kExplicit = ui::Navigation::Mode::Explicit;
    closeButton->navigation = {.mode = kExplicit, .left = buttonList.front()};
    Ref<ui::Selectable> above = closeButton;
    for (const auto& button : buttonList) {
        above->navigation.down = button;
        // Down points at Done for now; the next pass redirects it to the following button, so only
        // the last one keeps Done.
        button->navigation = {.mode = kExplicit, .up = above, .down = doneButton, .right = closeButton};
        above = button;
    }
    doneButton->navigation = {.mode = kExplicit, .up = above};
}

void DialogSelectGameVersion::OnLanguageSelected(int index)
{
    currentLanguageIndex = index;
    for (const auto& button : buttonList)
        button->tick->SetActive(button->index == index);
}

void DialogSelectGameVersion::OnBtnDonePressed()
{
    if (currentLanguageIndex == kNoLanguage) {
        OnDoneClicked("");
    } else if (currentLanguageIndex == previousLanguageIndex) {
        // The language is unchanged, so no question is asked, but confirmAction still gets its
        // call.
        OnConfirm("");
    } else {
        GameManager::CreateYesNoDialog("", LoadKey("_MULTI_GAME_VERSION_NOTICE"),
                                       LoadKey("_MULTI_GAME_VERSION_CONTENT"), LoadKey("_DIALOG_BUTTON_YES"),
                                       LoadKey("_DIALOG_BUTTON_NO"), Bind(this, &DialogSelectGameVersion::OnConfirm));
    }
}

void DialogSelectGameVersion::OnConfirm(const std::string& data)
{
    // Needs a real selection; OnBtnDonePressed has already sorted out kNoLanguage, which is no
    // valid subscript.
    const std::string& code = buttonList[currentLanguageIndex]->languageCode;
    MainMenuScene::ChangeRomLanguage(code);
    GameConfigs::SetROMLanguageCode(strings::ToUpper(code));
    if (confirmAction)
        confirmAction(data);
    else
        OnDoneClicked(data);
}

} // namespace zarnok
