#pragma once

#include "platform/scene/Event.h"

namespace zarnok::files {

/// What a write did.
enum class Outcome {
    NotDone,
    Durable,
    /// The new file stands, but the disk did not confirm its name, so a power cut may yet bring the old one back.
    MaybeNotDurable,
};

/// The change stands, durable or not.
constexpr bool Done(Outcome outcome)
{
    return outcome != Outcome::NotDone;
}

/// Raised on the main thread after a change that the player confirmed (a commit of the preferences, a change of the
/// secret store, a file that a dialog stores) was stored but maybe not durably, so that the player can be told.
inline Event<> storedMaybeNotDurably;

/// Raises `storedMaybeNotDurably` on the main thread when the outcome calls for it, and gives the outcome back.
Outcome Told(Outcome outcome);

} // namespace zarnok::files
