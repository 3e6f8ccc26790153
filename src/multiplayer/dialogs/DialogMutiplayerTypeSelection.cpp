/*
 * Opens the chosen menu unless the menu lock is on; the type becomes the new dialog's data.
 */
#include "multiplayer/dialogs/DialogMutiplayerTypeSelection.h"

#include "multiplayer/dialogs/DialogMultiplayer.h"
#include "multiplayer/dialogs/MenuLock.h"

namespace zarnok {

void DialogMutiplayerTypeSelection::OpenMenu(std::string type)
{
    if (menulock::IsOn())
        return;
    GameManager::OpenDialog<DialogMultiplayer>(std::move(type));
    menulock::ReleaseSoon();
}

} // namespace zarnok
