/*
 * Starts and advances a game, and reads, writes or awaits words of its memory and short
 * descriptions of its state. The memory steps share one wrapper, which finds the named word and
 * the running game before it calls the handler. Starting and fighting are built from other steps
 * by way of Run, so they depend on the wording of those steps.
 */
#include "emulator/CorvaneManager.h"
#include "emulator/picture/GameImage.h"
#include "frame/GameManager.h"
#include "platform/Application.h"
#include "platform/codec/Strings.h"
#include "platform/scene/World.h"
#include "platform/storage/Prefs.h"
#include "tools/drive/Driver.h"

namespace zarnok::drive {
namespace {

struct MemoryWord {
    std::string_view name;
    std::uint32_t address;
    // Passed on with each read and write of the word; the entries for `frame` and `score` turn it
    // off.
    bool isShort = true;
};

/// Of the console stand-in; see standins/console/game/Memory.h.
constexpr MemoryWord kMemory[] = {
    {"phase", 0xFFFC02}, {"frame", 0xFFFC04, false}, {"difficulty", 0xFFFD04}, {"character", 0xFFEF0C},
    {"lives", 0xFFEF82}, {"score", 0xFFEF96, false}, {"keys", 0xFFEF00},       {"x", 0xFFEF10},
    {"depth", 0xFFEF12}, {"move", 0xFFEF14},         {"keys2", 0xFFF000},      {"x2", 0xFFF010},
};
constexpr int kActionPhase = 0x8014;

// Filled by `note memory` and kept from step to step, with one value for each word. The keys are
// views of the literals in kMemory, which last as long as the program.
std::map<std::string_view, int> noted;

using MemoryStep = Status (*)(CorvaneManager&, const MemoryWord&, Words&);

Step OnMemory(std::string_view name, MemoryStep step)
{
    // The lookups happen when the step runs, not when the table is built, so each step finds the
    // game of that moment. The word's name is taken here, and the handler gets what follows it.
    return {name, [step](Words& words) -> Status {
                const auto* word = std::ranges::find(kMemory, words.Next(), &MemoryWord::name);
                auto* runtime = World::Find<CorvaneManager>();
                if (word == std::end(kMemory) || !runtime)
                    return Error{runtime ? "there is no such word" : "no game is running"};
                return step(*runtime, *word, words);
            }};
}

int Read(const CorvaneManager& runtime, const MemoryWord& word)
{
    return runtime.GetValueAtAddress(word.address, word.isShort, false);
}

/// A decimal or hexadecimal number, or `noted` with an optional offset.
std::optional<int> ValueOf(const MemoryWord& word, Words& words)
{
    // After a note of 3, `noted -1` gives 2. A word that was never noted counts as 0, because the
    // map creates its entry here.
    if (words.Take("noted"))
        return noted[word.name] + static_cast<int>(words.Number());
    const std::string text = words.Next();
    // The prefix is cut off before the hexadecimal parse: `0x1F` is read as `1F` and gives 31.
    return text.starts_with("0x") ? strings::ParseInt(text.substr(2), 16) : strings::ParseInt(text);
}

Status WriteMemory(CorvaneManager& runtime, const MemoryWord& word, Words& words)
{
    const auto value = ValueOf(word, words);
    if (!value)
        return Error{"a value is missing"};
    runtime.SetValueAtAddress(word.address, *value, word.isShort);
    return Ok;
}

Status NoteMemory(CorvaneManager& runtime, const MemoryWord& word, Words&)
{
    noted[word.name] = Read(runtime, word);
    return Ok;
}

Status ExpectMemory(CorvaneManager& runtime, const MemoryWord& word, Words& words)
{
    // The comparison word comes before the value, so it has to be taken first. With 3 noted,
    // `lives below noted` passes at 2, since 2 <=> 3 is `less`.
    const auto wanted = words.Take("above")   ? std::strong_ordering::greater
                        : words.Take("below") ? std::strong_ordering::less
                                              : std::strong_ordering::equal;
    const auto value = ValueOf(word, words);
    if (!value)
        return Error{"a value is missing"};
    // The game may end during the wait and take the runtime with it, so the Ref is tested before
    // the plain reference is used. The wanted value was worked out before the wait and stays
    // fixed.
    return Eventually([&, alive = Ref(&runtime)]() -> Status {
        if (!alive)
            return Error{"the game has ended"};
        const int actual = Read(runtime, word);
        return (actual <=> *value) == wanted ? Status(Ok) : Error{fmt::format("it is {} against {}", actual, *value)};
    });
}

Status ExpectDescription(const std::string& wanted, std::string (*describe)())
{
    return Eventually([&]() -> Status { return describe() == wanted ? Status(Ok) : Error{"it is " + describe()}; });
}

std::string DescribeGame()
{
    const auto* runtime = World::Find<CorvaneManager>();
    if (!runtime || !runtime->HasGame())
        return "stopped";
    // Rewinding is tested first, so a game that is also paused is still described as `rewinding`.
    return runtime->isPlayingRewindVideo ? "rewinding" : runtime->IsPauseGame() ? "paused" : "playing";
}

std::string DescribePicture()
{
    const auto* image = World::Find<GameImage>();
    if (!image || !image->texture)
        return "missing";
    const bool smooth = image->texture->GetSampling() == Texture::Sampling::Bilinear;
    const Vec2 size = image->object().ScreenRect().size;
    // Scan lines hide the sampling in the description. The size is that on the screen, not the
    // texture's, rounded to whole numbers: 960.4 by 720 with bilinear sampling gives `smooth
    // 960x720`.
    return fmt::format("{} {:.0f}x{:.0f}",
                       image->scanLines ? "scanlines"
                       : smooth         ? "smooth"
                                        : "sharp",
                       size.x, size.y);
}

Status Play(Words& words)
{
    if (!words.Take("with-hints"))
        for (const char* hints : {"IsCompletedTutorialPlayGameScene", "IsCompletedTutorialDialogPause"})
            prefs::SetBool(hints, true);
    // The end of a game resets the play mode, so a running one has to end first.
    if (World::ActiveScene() == "Game")
        std::ignore = Run("scene Stage");
    // Set after the old game is left and before the new scene loads, or the reset would undo it.
    GameManager::modePlay = GameManager::PlayingMode::Single;
    return Run("scene Game");
}

Status Fight(Words&)
{
    if (auto started = Run("tap btn_start"); !started)
        return started;
    // The phase is written in decimal, as 32788, which ValueOf reads without a prefix.
    return Run(fmt::format("expect memory phase {}", kActionPhase));
}

Status Skip(Words& words)
{
    // Counts 60 steps to the unit and drops the fraction: 1.5 gives 90 steps, and zero or less
    // gives none.
    for (auto frames = static_cast<int>(words.Number() * 60); frames > 0; --frames)
        application::Step();
    return Ok;
}

const StepGroup group{
    {"play", Play},
    {"fight", Fight},
    {"skip", Skip},
    OnMemory("memory", WriteMemory),
    OnMemory("note memory", NoteMemory),
    OnMemory("expect memory", ExpectMemory),
    {"expect game", [](Words& words) { return ExpectDescription(words.Rest(), DescribeGame); }},
    {"expect picture", [](Words& words) { return ExpectDescription(words.Rest(), DescribePicture); }},
};

} // namespace
} // namespace zarnok::drive
