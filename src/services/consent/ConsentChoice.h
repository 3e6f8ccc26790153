#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace zarnok {

/// What the player allows. Between dialogs it travels as a text: "1_0_" and then any data.
struct ConsentChoice {
    bool interestBasedAds = false;
    bool tracking = false;

    static ConsentChoice Stored();
    /// Nothing unless `text` begins with the two digits.
    static std::optional<ConsentChoice> Parse(std::string_view text);

    std::string ToText(std::string_view data) const;
    /// Also writes the preferences to disk, with whatever `alsoSet` sets. False, and the choice as it was, when they
    /// cannot be written.
    bool Store(const std::function<void()>& alsoSet = {}) const;

    bool operator==(const ConsentChoice&) const = default;
};

} // namespace zarnok
