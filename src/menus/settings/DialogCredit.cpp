/*
 * Fills the credits text whenever the dialog is enabled, by putting four localized, coloured
 * headings into the credits template.
 */
#include "menus/settings/DialogCredit.h"

#include "frame/localization/MyLocalizationManager.h"
#include "platform/codec/Strings.h"

namespace zarnok {

void DialogCredit::OnEnable()
{
    const auto heading = [](std::string_view key) { return "<color=#3FA3F8>" + LoadKey(key) + "</color>"; };
    // The order of the headings has to match the placeholders in the template.
    contentText->SetText(strings::Format(MyLocalizationManager::GetCredits(), heading("_CREDITS_PUBLISHER"),
                                         heading("_CREDITS_DEVELOPER"), heading("_CREDITS_TAVIK_TEAM"),
                                         heading("_CREDITS_QVZ_QA")));
}

} // namespace zarnok
