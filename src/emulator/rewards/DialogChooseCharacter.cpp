/*
 * Hides the present character's card and hands the choice of another to a callback.
 */
#include "emulator/rewards/DialogChooseCharacter.h"

#include "platform/codec/Strings.h"

namespace zarnok {

void DialogChooseCharacter::OnLoaded(const std::string& data)
{
    BaseGameDialog::OnLoaded(data);
    // An index that matches no card leaves all of them visible.
    const auto present = strings::ParseInt(data);
    for (int index = 0; index < std::ssize(Chars); ++index)
        Chars[index]->SetActive(index != present);
}

void DialogChooseCharacter::OnCharClick(int charpos)
{
    // The close comes first because the callback may go on to open a dialog of its own.
    OnCloseClicked(std::string());
    if (ChoosedCallBack)
        ChoosedCallBack(charpos);
}

} // namespace zarnok
