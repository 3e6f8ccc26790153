/*
 * Fills in a slot card and switches it between its looks. The states all go through `Show`, which
 * turns on the named parts, turns off the rest of its list and sets whether the card can be
 * pressed, so a new state needs no undoing of the last.
 */
#include "saves/dialogs/ButtonSaveSlot.h"

#include "frame/localization/MyLocalizationManager.h"
#include "platform/codec/Strings.h"

#include <fmt/chrono.h>

#include <algorithm>

namespace zarnok {

std::string FormatLocalTime(std::int64_t unixTime)
{
    const std::time_t seconds = unixTime / 1000;
    std::tm local{};
    return localtime_r(&seconds, &local) ? fmt::format("{:%d/%m/%Y %H:%M:%S}", local) : "";
}

void ButtonSaveSlot::SetNew()
{
    Show({mObjNew}, true);
}

void ButtonSaveSlot::SetInteractable(bool pressable)
{
    Show({mObjContent, pressable ? mObjEnable : mObjDisable}, pressable);
    // Written in both cases, so that a card greyed earlier gets its full alpha back.
    for (ui::Text* text : {mTxtGame.get(), mTxtDate.get()})
        text->color = text->color.WithAlpha(pressable ? 1 : 0.5f);
}

void ButtonSaveSlot::SetEmpty()
{
    Show({mObjDisable, mObjEmpty}, false);
}

void ButtonSaveSlot::SetData(int slotIndex, std::int64_t saveTime, bool cheat)
{
    const std::string pattern = LoadKey("_SAVE_LOAD_GAME");
    mTxtGame->SetText(strings::ToUpper(strings::Format(pattern, slotIndex + 1)));
    mTxtDate->SetText(FormatLocalTime(saveTime));
    mTxtCheat->SetText(cheat ? LoadKey("_SAVE_LOAD_CHEAT") : "");
}

void ButtonSaveSlot::Show(std::initializer_list<const Object*> parts, bool pressable)
{
    // `mObjCheck` is not in this list: a change of state leaves the check mark as `SetCheck` put
    // it.
    for (Object* part : {mObjNew.get(), mObjEnable.get(), mObjDisable.get(), mObjContent.get(), mObjEmpty.get()})
        part->SetActive(std::ranges::find(parts, part) != parts.end());
    interactable = pressable;
}

} // namespace zarnok
