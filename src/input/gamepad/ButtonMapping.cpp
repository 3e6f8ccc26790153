/*
 * Turns the text of a button mapping into an ordered list of entries, edits that list and writes
 * it back. Parsing splits each value at its commas, so entries can hold different numbers of
 * names; Name and SetName hide this by reading a missing column as unbound and by lengthening the
 * list on a write. Bind relies on both of them, and on operator[] to add a missing code.
 */
#include "input/gamepad/ButtonMapping.h"

#include "input/gamepad/OrderedJson.h"
#include "platform/codec/Strings.h"

namespace zarnok {

// An empty piece counts as unbound too: for {"X", ""}, columns 1 and 2 both give "NONE". The view
// may point into the entry, so it must not outlive a change to that name.
std::string_view ButtonMapping::Entry::Name(int column) const
{
    return column < std::ssize(names) && !names[column].empty() ? names[column] : kUnbound;
}

void ButtonMapping::Entry::SetName(int column, std::string name)
{
    // With {"X"} and column 1, the list first becomes {"X", "NONE"}, so no gap is left unnamed.
    if (column >= std::ssize(names))
        names.resize(column + 1, std::string(kUnbound));
    names[column] = std::move(name);
}

std::optional<ButtonMapping> ButtonMapping::Parse(std::string_view text)
{
    const auto object = ParseOrderedObject(text);
    if (!object)
        return std::nullopt;

    ButtonMapping mapping;
    for (const auto& [code, value] : object->items()) {
        const auto names = json::AsString(Json(value));
        // One unreadable value refuses the whole text, even when its member is no action.
        if (!names)
            return std::nullopt;
        mapping._entries.push_back({code, strings::Split(*names, ',')});
    }
    if (std::ranges::none_of(mapping._entries, &Entry::IsAction))
        return std::nullopt;
    return mapping;
}

std::string ButtonMapping::Write() const
{
    auto object = nlohmann::ordered_json::object();
    for (const Entry& entry : _entries)
        object[entry.code] = entry.names.size() > 1 ? entry.names[0] + ',' + entry.names[1] : entry.names[0];
    // With `replace`, a name that is not valid UTF-8 is written with substitute characters; the
    // default handler would throw.
    return object.dump(-1, ' ', false, Json::error_handler_t::replace);
}

ButtonMapping::Entry& ButtonMapping::operator[](std::string_view code)
{
    if (const auto found = std::ranges::find(_entries, code, &Entry::code); found != _entries.end())
        return *found;
    // Adding may move the entries, which ends every reference handed out earlier.
    return _entries.emplace_back(Entry{std::string(code), std::vector(2, std::string(kUnbound))});
}

void ButtonMapping::Bind(std::string_view code, int column, const std::string& name, bool searchSecondary)
{
    // Fetched before the search, because it may add an entry and would then leave `holder`
    // dangling.
    Entry& target = (*this)[code];

    Entry* holder = nullptr;
    int holderColumn = kPrimary;
    // There is no early exit: a later match replaces an earlier one, and a secondary match
    // replaces a primary one.
    for (int searched = kPrimary; searched <= (searchSecondary ? kSecondary : kPrimary); ++searched)
        for (Entry& entry : _entries)
            if (entry.IsAction() && entry.Name(searched) == name) {
                holder = &entry;
                holderColumn = searched;
            }

    // Copied, since Name gives a view of the string that SetName replaces. With A on "X" and B on
    // "Y", binding "Y" to A leaves A on "Y" and B on "X". If the slot already held the name, both
    // writes store that same name.
    std::string oldName(target.Name(column));
    target.SetName(column, name);
    if (holder)
        holder->SetName(holderColumn, std::move(oldName));
}

bool ButtonMapping::IsComplete() const
{
    return std::ranges::all_of(_entries, [](const Entry& entry) {
        const bool optional =
            !entry.IsAction() || entry.code == "BTN_X" || entry.code == "BTN_Y" || entry.code == "BTN_Z";
        return optional || entry.Name(kPrimary) != kUnbound || entry.Name(kSecondary) != kUnbound;
    });
}

} // namespace zarnok
