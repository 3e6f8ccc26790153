/*
 * Runs lines of text as steps against the live app and drives its frames itself. Step groups
 * register their steps, `Start` sets up devices, patience, links and the extra scene, and `Run`
 * then picks the step for a line and gives it the remaining words. Steps that wait use
 * `Eventually`, which alternates a check with a frame. Pace, patience and links are shared by all
 * steps, so a change made by one lasts for those after it.
 */
#include "tools/drive/Driver.h"

#include "app/App.h"
#include "frame/scenes/BaseGameScene.h"
#include "frame/theme/Theme.h"
#include "platform/Application.h"
#include "platform/codec/Strings.h"
#include "platform/device/Device.h"
#include "platform/input/Simulation.h"
#include "platform/scene/MainThread.h"
#include "platform/scene/World.h"
#include "platform/storage/CrashPoints.h"

#include <fmt/ranges.h>

#include <chrono>
#include <iomanip>
#include <optional>
#include <sstream>

namespace zarnok::drive {
namespace {

/// A wait this long is for another process or thread, which gains nothing from a racing clock.
constexpr int kFramesBeforePacing = 15 * 60;

bool alwaysPaced = false;
float patienceSeconds = 30;
/// Once the file operation that a crash run fails has failed, a step may wait for what no longer comes, and the
/// player was told: the rest of the journey need not wait as long. Before that, it waits as usual.
std::optional<float> faultPatienceSeconds;
std::vector<std::string> links;

std::vector<Step>& KnownSteps()
{
    // A local static is built on first use, so a `StepGroup` in another source file can add steps
    // before this file's own globals are ready.
    static std::vector<Step> steps;
    return steps;
}

class Stage final : public BaseGameScene {
    void Build(ui::Builder ui) override { theme::Backdrop(ui); }
};

void RunFrame(bool paced)
{
    if (!application::IsQuitting())
        application::Step(paced || alwaysPaced || World::ActiveScene() == "Game");
}

} // namespace

Words::Words(std::string_view line)
{
    std::istringstream stream{std::string(line)};
    // Quotes count where they open a word: `x="a b"` is split into `x="a` and `b"`.
    for (std::string word; stream >> std::quoted(word);)
        _words.push_back(word);
}

bool Words::Take(std::string_view word)
{
    if (IsEmpty() || _words.front() != word)
        return false;
    _words.pop_front();
    return true;
}

std::string Words::Next()
{
    if (IsEmpty())
        return {};
    std::string word = std::move(_words.front());
    _words.pop_front();
    return word;
}

float Words::Number(float fallback)
{
    const auto number = IsEmpty() ? std::nullopt : strings::ParseDouble(_words.front());
    if (number)
        _words.pop_front();
    return static_cast<float>(number.value_or(fallback));
}

std::string Words::Rest()
{
    // Leaves the list empty, which `Run` takes as the sign that the step used its words.
    return fmt::format("{}", fmt::join(std::exchange(_words, {}), " "));
}

StepGroup::StepGroup(std::initializer_list<Step> steps)
{
    KnownSteps().insert(KnownSteps().end(), steps);
}

Status Start()
{
    simulation::UseNoRealDevices();
    if (const char* patience = std::getenv("ZARNOK_PATIENCE"))
        SetPatience(static_cast<float>(strings::ParseDouble(patience).value_or(patienceSeconds)));
    if (const char* patience = std::getenv("ZARNOK_CRASH_FAULT_PATIENCE"))
        if (const auto seconds = strings::ParseDouble(patience))
            faultPatienceSeconds = static_cast<float>(*seconds);
    device::SetLinkHandler({[](std::string_view url, device::LinkOutcome outcome) {
                                links.emplace_back(url);
                                // The answer goes through the main thread's queue instead of being
                                // given inside the handler; a caller may have passed no callback.
                                if (outcome)
                                    mainthread::Post([outcome = std::move(outcome)] { outcome(true); });
                            },
                            [](std::string_view, std::string_view text) { links.emplace_back(text); }});
    World::RegisterScene("Stage", BaseGameScene::CreateScene<Stage>);
    return app::Start();
}

Status Run(std::string_view line)
{
    line = strings::Trim(line);
    if (line.empty() || line.starts_with('#'))
        return Ok;

    const Step* best = nullptr;
    for (const Step& step : KnownSteps()) {
        // The equality test comes first, so the index is in range for the longer lines that get to
        // it. The blank keeps `shotgun` from running `shot`.
        const bool fits = line == step.name || (line.starts_with(step.name) && line[step.name.size()] == ' ');
        if (fits && (!best || step.name.size() > best->name.size()))
            best = &step;
    }
    if (!best)
        return Error{"there is no such step"};
    Words words(line.substr(best->name.size()));
    Status outcome = best->run(words);
    // Checked after the step has run, so its effects stay even though the line fails.
    if (outcome && !words.IsEmpty())
        return Error{fmt::format("the step has no use for \"{}\"", words.Rest())};
    return outcome;
}

void RunFrames(int count)
{
    for (int i = 0; i < count; ++i)
        RunFrame(false);
}

void SetPaced(bool paced)
{
    alwaysPaced = paced;
}

Status Eventually(const std::function<Status()>& check)
{
    const auto start = std::chrono::steady_clock::now();
    for (int frames = 0;; ++frames) {
        Status outcome = check();
        // Worked out anew each round and counted from the start: with 30 and 5 seconds, a fault
        // seen after 10 ends the wait at once.
        const float patience = faultPatienceSeconds && files::FailedAsAsked()
                                   ? std::min(patienceSeconds, *faultPatienceSeconds)
                                   : patienceSeconds;
        // The check has run before the clock is looked at, so even zero patience gives one try.
        if (outcome || std::chrono::steady_clock::now() > start + std::chrono::duration<float>(patience))
            return outcome;
        // `RunFrame` does nothing once the app quits, so further rounds would run no frames.
        if (application::IsQuitting())
            return Error{outcome.error().message + ", and the app has quit"};
        // Frames 0 to 900 may run freely, later ones keep real time.
        RunFrame(frames > kFramesBeforePacing);
    }
}

void SetPatience(float realSeconds)
{
    patienceSeconds = realSeconds;
}

const std::vector<std::string>& Links()
{
    return links;
}

} // namespace zarnok::drive
