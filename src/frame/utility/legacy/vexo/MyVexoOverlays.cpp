/*
 * Shows and hides the two overlays, whose roots the manager supplies; without a root the calls do
 * nothing visible. The waiting popup stays until it is told to hide, while a toast counts down in
 * Update and closes itself. FakeStructure builds the children that the showing methods look for.
 */
#include "frame/utility/legacy/vexo/MyVexoOverlays.h"

#include "frame/theme/DialogAnimator.h"
#include "frame/utility/MyUtilities.h"
#include "platform/ui/Text.h"

namespace zarnok {

void MyVexoWaitingPopup::Show(MyVexoIds::EWaitingPopupID popupID) const
{
    if (!Root)
        return;
    // The enum value is the index into kLooks, so both must keep the same order. The looks with
    // other names are switched off.
    if (const Object* types = Root->FindChild("Types"))
        for (const auto& look : types->Children())
            look->SetActive(look->name == kLooks[static_cast<std::size_t>(popupID)]);
    Root->SetActive(true);
}

void MyVexoWaitingPopup::Hide() const
{
    if (Root)
        Root->SetActive(false);
}

void MyVexoWaitingPopup::FakeStructure() const
{
    if (!Root)
        return;
    Root->AddChild("Dim").Add<ui::Image>();
    Object& types = Root->AddChild("Types");
    for (const char* look : kLooks)
        types.AddChild(look).SetActive(false);
}

void MyVexoToastNotification::Toast(std::string_view content, float duration)
{
    if (!Root)
        return;
    const Object* holder = MyUtilities::FindObject(Root, "Text");
    // Without a text on the child, or on the root if there is no such child, one is added to the
    // root.
    auto* text = (holder ? holder : Root.get())->Get<ui::Text>();
    (text ? *text : Root->Add<ui::Text>()).SetText(content);

    Root->SetActive(true);
    if (auto* animator = Root->Get<DialogAnimator>())
        animator->PlayOpen();
    // A new toast replaces the timer, so its time starts afresh.
    mTimer.emplace(duration);
}

void MyVexoToastNotification::Update(float dt)
{
    if (!Root || !mTimer)
        return;
    mTimer->Update(dt);
    if (!mTimer->IsJustDone())
        return;
    mTimer.reset();
    // With an animator the root is left active here, so that the closing can play.
    if (auto* animator = Root->Get<DialogAnimator>())
        animator->PlayClose();
    else
        Root->SetActive(false);
}

void MyVexoToastNotification::FakeStructure() const
{
    if (!Root)
        return;
    Object& ground = Root->AddChild("BG");
    ground.Add<ui::Image>();
    ground.AddChild("Text").Add<ui::Text>();
}

} // namespace zarnok
