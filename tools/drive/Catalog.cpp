/*
 * Lists the app's dialogs as templates, one made from each dialog class, so that a dialog can be
 * chosen at run time by the text of a step. The `open` step calls this, compares the word after
 * its name with each template's `Name` and hands the one it finds to the scene's dialog opener,
 * together with the rest of the line. Nothing is opened or kept here: the function has no state,
 * and a call builds its list afresh. A class can be listed only when its declaration comes in
 * through the headers above.
 */
#include "tools/drive/Catalog.h"

#include "backend/DialogLogin.h"
#include "backend/leaderboard/DialogLeaderBoards.h"
#include "backend/leaderboard/DialogSocial.h"
#include "emulator/DialogPause.h"
#include "emulator/rewards/DialogChooseCharacter.h"
#include "emulator/rewards/DialogRewards.h"
#include "frame/dialogs/Dialog2Buttons.h"
#include "frame/dialogs/DialogConfirmation.h"
#include "frame/dialogs/DialogLoading.h"
#include "input/dialogs/DialogAdvancedControlSettings.h"
#include "input/dialogs/DialogButtonRecognition.h"
#include "input/dialogs/DialogControllerMapping.h"
#include "input/dialogs/DialogControls.h"
#include "input/dialogs/DialogControlsHandheld.h"
#include "input/dialogs/DialogCustomizeControlInstruction.h"
#include "input/legacy/DialogControllerButtonSelection.h"
#include "input/legacy/SettingsWindow.h"
#include "menus/legacy/DialogSendMessage.h"
#include "menus/legacy/DialogSubmenu.h"
#include "menus/settings/DialogCredit.h"
#include "menus/settings/DialogGraphicsSettings.h"
#include "menus/settings/DialogInformation.h"
#include "menus/settings/DialogSelectGameVersion.h"
#include "menus/settings/DialogSettings.h"
#include "multiplayer/dialogs/DiaLogCreateJoinHost.h"
#include "multiplayer/dialogs/DialogMultiHowTo.h"
#include "multiplayer/dialogs/DialogMultiplayer.h"
#include "multiplayer/dialogs/DialogMutiplayerTypeSelection.h"
#include "multiplayer/dialogs/DialogQuickJoinRoom.h"
#include "multiplayer/dialogs/DialogWaitingMult.h"
#include "saves/dialogs/DialogSaveLoad.h"
#include "saves/dialogs/DialogStartGame.h"
#include "saves/legacy/Test.h"
#include "services/consent/dialogs/DialogAgeGate.h"
#include "services/consent/dialogs/DialogCCPAConfirmation.h"
#include "services/consent/dialogs/DialogCustomizeData.h"
#include "services/consent/dialogs/DialogInitialDisclosure.h"
#include "services/consent/legacy/DialogAdvertisingConsent.h"
#include "services/consent/legacy/DialogAreYouSure.h"
#include "services/consent/legacy/DialogGDPRLegalPrompt.h"
#include "services/consent/legacy/DialogGDPRMoreInfo.h"
#include "services/consent/legacy/DialogWithdrawConsent.h"
#include "services/help_desk/DialogCustomerSupport.h"
#include "services/help_desk/DialogHelpDesk.h"
#include "services/newsletter/DialogSubscribeNews.h"
#include "services/newsletter/DialogSubscribeNews_mParticle.h"
#include "services/newsletter/SubscribePickers.h"

namespace zarnok::drive {

// The caller owns the vector, and an iterator or reference into it is good just as long as that
// vector lives. `OpenDialog` therefore keeps it in a local variable while it waits for the scene,
// since its search result points into it. Calling this inside the search would leave that result
// dangling. A dialog that is missing from the list cannot be opened by a step: the search reaches
// the end and the step fails with "the catalog has no such dialog".
std::vector<DialogTemplate> AllDialogs()
{
    // The order has no effect on which dialog is found as long as the names differ; were two
    // alike, the search would stop at the first. The group headings are for the reader and do not
    // strictly follow the header folders: DialogLogin comes from backend and DialogCredit from
    // menus/settings, yet both stand under frame. A braced list hands its elements to the vector
    // as copies, so `DialogTemplate` has to stay copyable.
    return {
        // frame
        DialogTemplate::Of<Dialog2Buttons>(),
        DialogTemplate::Of<DialogConfirmation>(),
        DialogTemplate::Of<DialogCredit>(),
        DialogTemplate::Of<DialogLoading>(),
        DialogTemplate::Of<DialogLogin>(),
        // emulator
        DialogTemplate::Of<DialogPause>(),
        DialogTemplate::Of<DialogRewards>(),
        DialogTemplate::Of<DialogChooseCharacter>(),
        // input
        DialogTemplate::Of<DialogAdvancedControlSettings>(),
        DialogTemplate::Of<DialogButtonRecognition>(),
        DialogTemplate::Of<DialogControllerMapping>(),
        DialogTemplate::Of<DialogControls>(),
        DialogTemplate::Of<DialogControlsHandheld>(),
        DialogTemplate::Of<DialogCustomizeControlInstruction>(),
        DialogTemplate::Of<DialogControllerButtonSelection>(),
        DialogTemplate::Of<SettingsWindow>(),
        // backend
        DialogTemplate::Of<DialogLeaderBoards>(),
        DialogTemplate::Of<DialogSocial>(),
        // saves
        DialogTemplate::Of<DialogSaveLoad>(),
        DialogTemplate::Of<DialogStartGame>(),
        DialogTemplate::Of<Test>(),
        // multiplayer
        DialogTemplate::Of<DiaLogCreateJoinHost>(),
        DialogTemplate::Of<DialogMultiHowTo>(),
        DialogTemplate::Of<DialogMultiplayer>(),
        DialogTemplate::Of<DialogMutiplayerTypeSelection>(),
        DialogTemplate::Of<DialogQuickJoinRoom>(),
        DialogTemplate::Of<DialogWaitingMult>(),
        // services
        DialogTemplate::Of<DialogAgeGate>(),
        DialogTemplate::Of<DialogCCPAConfirmation>(),
        DialogTemplate::Of<DialogCustomizeData>(),
        DialogTemplate::Of<DialogInitialDisclosure>(),
        DialogTemplate::Of<DialogAdvertisingConsent>(),
        DialogTemplate::Of<DialogAreYouSure>(),
        DialogTemplate::Of<DialogGDPRLegalPrompt>(),
        DialogTemplate::Of<DialogGDPRMoreInfo>(),
        DialogTemplate::Of<DialogWithdrawConsent>(),
        DialogTemplate::Of<DialogCustomerSupport>(),
        DialogTemplate::Of<DialogHelpDesk>(),
        DialogTemplate::Of<DialogSubscribeNews>(),
        DialogTemplate::Of<DialogSubscribeNews_mParticle>(),
        DialogTemplate::Of<DialogSubscribeMultiSelect>(),
        DialogTemplate::Of<DialogSubscribeSingleSelect>(),
        // menus
        DialogTemplate::Of<DialogSettings>(),
        DialogTemplate::Of<DialogGraphicsSettings>(),
        DialogTemplate::Of<DialogInformation>(),
        DialogTemplate::Of<DialogSelectGameVersion>(),
        DialogTemplate::Of<DialogSendMessage>(),
        DialogTemplate::Of<DialogSubmenu>(),
    };
}

} // namespace zarnok::drive
