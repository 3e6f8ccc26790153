#pragma once

#include <chrono>
#include <cstdint>

namespace zarnok {

/// Turns the configured schedule into reminders.
class NotificationDispatcher {
public:
    static void RemindUserToComeback();

    /// `seconds` after `originTime`; a delay of more than an hour is moved to the given time of the day it reaches.
    static std::chrono::local_seconds GetScheduledTime(std::chrono::local_seconds originTime, std::int64_t seconds,
                                                       int hour, int minute, int second);
};

} // namespace zarnok
