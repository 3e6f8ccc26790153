#pragma once

#include "platform/Result.h"

#include <deque>
#include <functional>
#include <vector>

/// Steers the real app, without a window, by the steps of docs/testing.md.
namespace zarnok::drive {

/// The words of a step that follow its name. Double quotes make one word of several.
class Words {
public:
    explicit Words(std::string_view line);

    bool IsEmpty() const { return _words.empty(); }
    /// Takes the next word if it is this one.
    bool Take(std::string_view word);
    /// Empty at the end.
    std::string Next();
    /// `fallback` at the end or when the next word is no number, which then stays.
    float Number(float fallback = 0);
    /// All that is left, joined by blanks.
    std::string Rest();

private:
    std::deque<std::string> _words;
};

struct Step {
    /// One word or more; the longest name that fits a line takes it.
    std::string_view name;
    std::function<Status(Words&)> run;
};

/// A constant of this type makes its steps known.
struct StepGroup {
    StepGroup(std::initializer_list<Step> steps);
};

/// Starts the app with no scene loaded. The scene "Stage", an empty street for dialogs to open on, is added.
Status Start();
/// Runs one line. Blank lines and those that begin with # do nothing.
Status Run(std::string_view line);

/// The clock runs freely, but in real time in the "Game" scene, after `pace on` and while work is in flight.
void RunFrames(int count);
void SetPaced(bool paced);
/// Runs frames until `check` passes. At the deadline it gives the last failure.
Status Eventually(const std::function<Status()>& check);
void SetPatience(float realSeconds);

/// The links opened and the texts shared, none of which reach the desktop.
const std::vector<std::string>& Links();

} // namespace zarnok::drive
