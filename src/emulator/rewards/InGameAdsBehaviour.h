#pragma once

#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"

#include <cstdint>
#include <string>

namespace zarnok {

class CorvaneManager;

/// What the app knows of one game's memory, and the rewards that it grants there for watching a video.
class InGameAdsBehaviour : public Tracked {
public:
    void Init(CorvaneManager& corvaneManager);
    /// A JSON object whose members "0", "1" and so on each hold a text key and a sprite's path, joined by a comma.
    const std::string& GetConfigButtons() const { return ConfigsButtons; }

    /// `pos` counts through the configured buttons.
    virtual void OnButtonInGameAdsClick(int /*pos*/) {}
    virtual Routine SetEasyLevelOnLaunchGame();

protected:
    /// The keys of a counter's two texts; {0} in the second is its new value.
    struct CounterTexts {
        std::string_view offer;
        std::string_view done;
    };
    enum class Width { Byte, Word };

    virtual void LoadConfigs() { ConfigsButtons.clear(); }

    int Read(std::uint32_t address, Width width = Width::Word) const;
    void Write(std::uint32_t address, std::uint32_t value, Width width = Width::Word) const;

    /// Whether the game is in the state in which rewards are granted. If not, the player is told.
    bool RequireState(std::uint32_t addressState, int state) const;
    static void ShowError(std::string_view key);
    /// Offers to raise a counter that is below `cap`. Taking the offer marks the game as cheated.
    void OfferCounter(const std::string& data, CounterTexts texts, std::uint32_t address, int amount, int cap,
                      Width width = Width::Word);
    void ShowRewardVideotoGetMoreLife(std::uint32_t addressLife, int numlife, int caplife);
    /// Asks, shows the video, and calls `grant` if it was watched to its end.
    void AskForAdWatchConfirmation(const std::string& data, const std::string& question, std::function<void()> grant);

    Ref<CorvaneManager> _CorvaneManager;
    std::string ConfigsButtons;

private:
    void ShowRewardVideo(const std::function<void()>& grant, const std::string& data);
};

} // namespace zarnok
