#include "tools/drive/Catalog.h"

#include "frame/dialogs/Dialog2Buttons.h"
#include "frame/dialogs/DialogConfirmation.h"
#include "frame/dialogs/DialogCredit.h"
#include "frame/dialogs/DialogLoading.h"
#include "frame/dialogs/DialogLogin.h"
#include "menus/legacy/DialogSendMessage.h"
#include "menus/settings/DialogGraphicsSettings.h"
#include "menus/settings/DialogInformation.h"
#include "menus/settings/DialogSelectGameVersion.h"
#include "menus/settings/DialogSettings.h"

namespace zarnok::drive {

std::vector<DialogTemplate> AllDialogs()
{
    return {
        // frame
        DialogTemplate::Of<Dialog2Buttons>(),
        DialogTemplate::Of<DialogConfirmation>(),
        DialogTemplate::Of<DialogCredit>(),
        DialogTemplate::Of<DialogLoading>(),
        DialogTemplate::Of<DialogLogin>(),
        // emulator
        // input
        // backend
        // saves
        // multiplayer
        // services
        // menus
        DialogTemplate::Of<DialogSettings>(),
        DialogTemplate::Of<DialogGraphicsSettings>(),
        DialogTemplate::Of<DialogInformation>(),
        DialogTemplate::Of<DialogSelectGameVersion>(),
        DialogTemplate::Of<DialogSendMessage>(),
    };
}

} // namespace zarnok::drive
