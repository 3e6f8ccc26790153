#pragma once

#include <string>

namespace zarnok {

/// Lets the player change the choice of ads and tracking. The services cannot follow while they run, so a change ends
/// on a notice, which nothing closes, to restart the app.
struct AdChoice {
    /// Whether the player's region and age class allow the choice.
    static bool IsOffered();
    void ShowAdvertisingConsent() const;

    /// The choice dialog's open data.
    std::string origin;
    std::string noticeTitle;

private:
    void ShowConfirmation(const std::string& data) const;
    void ShowRestart(const std::string& data) const;
};

} // namespace zarnok
