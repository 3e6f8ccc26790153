/*
 * Each edit updates the validity flag of its field and then recomputes the send button, which
 * needs both flags and is drawn in greyscale while it is off.
 */
#include "menus/legacy/DialogSendMessage.h"

#include "frame/widgets/MyAssetManager.h"
#include "platform/codec/Strings.h"

namespace zarnok {

void DialogSendMessage::OnEmailFieldChange(const std::string& value)
{
    // Only the presence of an @ is tested.
    isEmailValid = strings::Contains(value, "@");
    Refresh();
}

void DialogSendMessage::OnMessageFieldChange(const std::string& value)
{
    isMessageValid = !value.empty();
    Refresh();
}

void DialogSendMessage::Refresh()
{
    btnSend->interactable = isEmailValid && isMessageValid;
    btnSend->background->material = btnSend->interactable ? nullptr : MyAssetManager::Get2DGrayScale();
}

} // namespace zarnok
