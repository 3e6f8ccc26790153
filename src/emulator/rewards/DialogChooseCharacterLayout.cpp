/*
 * Builds one card for each name in CHARMAP and in the same order, so a card's place in Chars is
 * the character's index, which OnLoaded relies on.
 */
#include "emulator/rewards/DialogChooseCharacter.h"
#include "emulator/rewards/ZBQ2Behaviour.h"
#include "frame/theme/DialogPanel.h"

namespace zarnok {

void DialogChooseCharacter::Build(ui::Builder ui)
{
    constexpr float kPortraitHeight = 246;
    theme::DialogPanel panel(ui);
    panel.Header("_ZBQ2_CHEAT_SWITCH_CHARACTER");
    const auto row = panel.Body().Child("Characters").Row(theme::kGap);

    for (int index = 0; const std::string_view name : ZBQ2Behaviour::CHARMAP) {
        const auto card = row.Child(std::string(name)).Grow().Column(theme::kSmallGap, Insets::All(theme::kGap));
        // The four cards send 0, 2, 4 and 6. The index is advanced inside this argument, so it
        // already belongs to the next card in the lines below.
        card.Add<ui::Button>().OnClick(this, &DialogChooseCharacter::OnCharClick, 2 * index++);
        card.Add<ui::Image>(theme::ButtonSprite(theme::ButtonStyle::Plain));
        // The name is part of the path, as in UI/Character_DORSK, so a new name in CHARMAP needs a
        // sprite to match.
        const auto portrait = Sprite::Load(fmt::format("UI/Character_{}", name));
        ui::Builder(theme::Picture(card, "Image", portrait)).Height(kPortraitHeight);
        theme::Label(card, "Text", theme::TextStyle::Button).SetText(name);
        Chars.push_back(card);
    }
    CloseOnClick(panel.CloseButton());
}

} // namespace zarnok
