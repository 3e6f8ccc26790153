/*
 * Builds the slot card and the dialog that holds a row of them. A card's looks are made once as
 * stretched children, and `ButtonSaveSlot::Show` later switches them on and off instead of
 * rebuilding anything. Both `Build` methods fill the references that the other methods use without
 * a null test, so they have to run first.
 */
#include "frame/theme/DialogPanel.h"
#include "saves/dialogs/ButtonSaveSlot.h"
#include "saves/dialogs/DialogSaveLoad.h"

namespace zarnok {
namespace {

constexpr float kCardHeight = 250;
constexpr float kCardIconSize = 72;
constexpr float kCloudButtonWidth = 420;

ui::Builder Ground(ui::Builder card, std::string name, theme::ButtonStyle style)
{
    return card.Child(std::move(name)).Stretch().Add<ui::Image>(theme::ButtonSprite(style));
}

/// An icon with room for labels below it.
ui::Builder Face(ui::Builder face, std::string_view icon, Color color)
{
    // The column is set up on the builder that is returned, so labels the caller adds to it line
    // up under the icon.
    face.Stretch().Column(theme::kSmallGap, Insets::All(theme::kGap));
    theme::Icon(face, icon, kCardIconSize, color);
    return face;
}

} // namespace

void ButtonSaveSlot::Build()
{
    using enum theme::TextStyle;
    const auto card = ui::Builder(*this).Height(kCardHeight).Grow();
    // These two are bare backgrounds. `Content` and `Empty` have none of their own and are shown
    // together with one of them.
    mObjEnable = Ground(card, "Enabled", theme::ButtonStyle::Plain);
    mObjDisable = Ground(card, "Disabled", theme::ButtonStyle::Plain);

    // Has its own ground, because `SetNew` shows this part alone.
    mObjNew = Face(Ground(card, "New", theme::ButtonStyle::Plain), "plus", theme::kGreen);
    theme::Label(*mObjNew, "Text", Button, "_SAVE_LOAD_NEW");
    mObjEmpty = Face(card.Child("Empty"), "minus", theme::kDimText);
    theme::Label(*mObjEmpty, "Text", Button, "_SAVE_LOAD_EMPTY");

    mObjContent = Face(card.Child("Content"), "save", theme::kCyan);
    mTxtGame = &theme::Label(*mObjContent, "Game", Button);
    mTxtDate = &theme::Label(*mObjContent, "Date", Caption);
    mTxtCheat = &theme::Label(*mObjContent, "Cheat", Caption);
    mTxtCheat->color = theme::kGold;
    // Pinned to the bottom edge with a fixed size; `SetData` leaves the text blank for a save
    // without cheats.
    ui::Builder(*mTxtCheat).Floating().Pin(ui::kBottom, {0, theme::kGap}).Size(160, 30);

    auto& check = theme::Picture(card, "Check", theme::Shape("check"));
    // Starts hidden, so `IsCheck` is false until `SetCheck(true)`.
    mObjCheck = ui::Builder(check)
                    .Pin(ui::kTopRight, {-theme::kGap, -theme::kGap})
                    .Size(theme::kIconSize, theme::kIconSize)
                    .Hidden();
}

void DialogSaveLoad::Build(ui::Builder ui)
{
    theme::DialogPanel panel(ui, theme::DialogPanel::kWide);
    mTitle = &panel.Header();

    const auto slots = panel.Body().Child("Slots").Row(theme::kGap);
    for (int index = 0; index < GameSave::kSlotsPerGame; ++index) {
        // Object names count from 1 and the index from 0: the first card is `Slot1` with index 0.
        auto& slot = slots.Child(fmt::format("Slot{}", index + 1)).Add<ButtonSaveSlot>();
        // Needed before the card is used, as `SetData` and `Show` dereference what it creates.
        slot.Build();
        // The bound index is what `OnSlotButtonPressed` passes on to the flow.
        slot.OnClick(this, &DialogSaveLoad::OnSlotButtonPressed, index);
        mListButton[index] = &slot;
    }

    auto& cloud = theme::Button(panel.Footer(), "BtnCloudMode", "_SAVE_LOAD_CLOUD", theme::ButtonStyle::Plain, "cloud");
    ui::Builder(cloud.OnClick(this, &DialogSaveLoad::OnClickCloudMode)).Width(kCloudButtonWidth);
    const auto box = ui::Builder(cloud).Child("Box").Size(theme::kIconSize, theme::kIconSize);
    box.Add<ui::Image>(theme::Shape("well"));
    // Just this inner object is switched by `RefreshCloudMode`; the well around it stays visible,
    // so an unticked box can still be seen. The inset of 4 on each side makes the tick 8 narrower
    // than the box.
    mCloudModeOn = box.Child("CloudModeOn").Stretch(Insets::All(4));
    mCloudModeOn->Add<ui::Image>(theme::Shape("check"), theme::kGold);

    // Kept so that `OnLoaded` can hide it.
    multiLanguageROMInfo = ui::Builder(theme::IconButton(panel.Footer(), "BtnInfo", theme::IconSprite("info"))
                                           .OnClick(this, &DialogSaveLoad::OnMultiLanguageInfoButtonPressed));
    panel.CloseButton().OnClick(this, &DialogSaveLoad::OnButtonCloseClicked);
}

} // namespace zarnok
