/*
 * Looks up the title and content keys it is opened with and shows their texts; a key that is not
 * found leaves its text unchanged.
 */
#include "multiplayer/dialogs/DialogMultiHowTo.h"

#include "frame/localization/MyLocalizationManager.h"
#include "platform/codec/Json.h"

namespace zarnok {

void DialogMultiHowTo::OnLoaded(const std::string& data)
{
    BaseGameDialog::OnLoaded(data);
    const Json keys = json::ParseObject(data).value_or(Json());
    if (const auto key = json::FindString(keys, "title"))
        _titleText->SetText(LoadKey(*key));
    if (const auto key = json::FindString(keys, "content"))
        _contentText->SetText(LoadKey(*key));
}

} // namespace zarnok
