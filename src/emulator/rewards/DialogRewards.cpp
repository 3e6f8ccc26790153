/*
 * Turns the running game's reward configuration into buttons and links them for directional
 * navigation. OnLoaded finds the feature in the scene, parses its JSON and adds a button for each
 * well-formed entry. A click goes back to that same feature with the entry's position.
 */
#include "emulator/rewards/DialogRewards.h"

#include "emulator/rewards/InGameAdsFeature.h"
#include "frame/GameManager.h"
#include "frame/localization/MyLocalizationManager.h"
#include "platform/codec/Json.h"
#include "platform/codec/Strings.h"
#include "platform/scene/World.h"

namespace zarnok {

void DialogRewards::OnLoaded(const std::string& data)
{
    BaseGameDialog::OnLoaded(data);
    inGameAdsFeature = World::Find<InGameAdsFeature>();
    const auto config = json::Parse(inGameAdsFeature ? inGameAdsFeature->GetConfigButtons() : "");
    if (!config)
        return;

    std::vector<ui::Button*> rewards;
    // A malformed entry is skipped but keeps its number: if entry 0 is broken, the first button
    // shown still sends 1.
    for (int pos = 0; pos < std::ssize(*config); ++pos)
        if (const auto parts = strings::Split(json::GetString(*config, std::to_string(pos)), ','); parts.size() == 2)
            rewards.push_back(&AddRewardButton(pos, parts[0], parts[1]));
    if (!rewards.empty())
        LinkButtons(rewards);
}

void DialogRewards::LinkButtons(const std::vector<ui::Button*>& rewards)
{
    // The row wraps around: with three rewards, left from 0 leads to (0 + 3 - 1) % 3 = 2. Adding
    // the count first keeps the unsigned index from dropping below zero. The list must not be
    // empty, which OnLoaded checks before the call.
    constexpr auto kExplicit = ui::Navigation::Mode::Explicit;
    const auto count = rewards.size();
    for (std::size_t i = 0; i < count; ++i)
        rewards[i]->navigation = {kExplicit, closeButton, infoButton, rewards[(i + count - 1) % count],
                                  rewards[(i + 1) % count]};
    closeButton->navigation = {.mode = kExplicit, .down = rewards.back(), .left = rewards.back(), .right = rewards[0]};
    infoButton->navigation = {.mode = kExplicit, .up = rewards.back(), .left = rewards.back(), .right = rewards[0]};
}

void DialogRewards::OnButtonClick(int pos)
{
    if (inGameAdsFeature)
        inGameAdsFeature->OnButtonClick(pos);
}

void DialogRewards::OnGetInfoClick()
{
    GameManager::CreateConfirmationDialog({}, LoadKey("_DIALOG_REWARDS_NOTES_CONTENT"), false);
}

} // namespace zarnok
