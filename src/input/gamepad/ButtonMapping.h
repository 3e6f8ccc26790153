#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zarnok {

/// Which pad buttons play each console action: a code such as "BTN_A" with a primary and a secondary button name.
/// The entries keep the order of their file, because the first that names a button wins.
class ButtonMapping {
public:
    static constexpr std::string_view kUnbound = "NONE";
    enum Column { kPrimary, kSecondary };

    struct Entry {
        std::string code;
        std::vector<std::string> names;

        /// A file may hold other members too; they are only carried along.
        bool IsAction() const { return code.find("BTN_") != std::string::npos; }
        std::string_view Name(int column) const;
        void SetName(int column, std::string name);
    };

    /// From `{"BTN_A":"X,NONE",...}`. Nothing when the text has another shape or holds no action.
    static std::optional<ButtonMapping> Parse(std::string_view text);
    std::string Write() const;

    const std::vector<Entry>& Entries() const { return _entries; }
    /// Adds an unbound entry when the code has none.
    Entry& operator[](std::string_view code);

    /// Gives the slot to the button `name`. If another slot held that button, it gets this slot's old one.
    void Bind(std::string_view code, int column, const std::string& name, bool searchSecondary);
    /// Every action has a button, but for the six-button pad's X, Y and Z, which this game can do without.
    bool IsComplete() const;

private:
    std::vector<Entry> _entries;
};

} // namespace zarnok
