/*
 * Loads, saves and looks up the gamepad mapping and the button labels, all held in static members
 * that the dialogs share. Loading tries the player's file first, then the bundled default, then an
 * empty mapping. The label table is separate from this: it is a list of text pairs, searched in
 * order by id and in reverse by name.
 */
#include "input/gamepad/ActiveController.h"

#include "frame/config/GameConfigs.h"
#include "platform/Log.h"
#include "platform/codec/Strings.h"
#include "platform/storage/Resources.h"

namespace zarnok {
namespace {

using Label = std::pair<std::string, std::string>;

std::optional<ButtonMapping> ReadSavedMapping(const files::Path& path)
{
    const auto text = files::Read(path);
    // A file that cannot be read and one that cannot be parsed both give nullopt, which sends the
    // caller to the default, but only the latter is set aside.
    if (!text)
        return std::nullopt;
    auto mapping = ButtonMapping::Parse(*text);
    if (!mapping)
        files::SetAside(path);
    return mapping;
}

ButtonMapping ReadDefaultMapping()
{
    const auto text = resources::LoadText("Configs/button_mapping");
    const auto mapping = text ? ButtonMapping::Parse(*text) : std::nullopt;
    if (!mapping)
        Warn("the default gamepad mapping cannot be read");
    // Without a readable default the game goes on with an empty mapping and a warning in the log.
    return mapping.value_or(ButtonMapping());
}

} // namespace

files::Path ActiveController::savedMappingFile()
{
    return GameConfigs::SETTING_PATH() / "custom_button_mapping.txt";
}

void ActiveController::LoadMappingData(bool loadDefault)
{
    // With loadDefault the saved file is neither read nor changed, so the default replaces it only
    // once SaveMappingData runs.
    auto saved = loadDefault ? std::nullopt : ReadSavedMapping(savedMappingFile());
    mappingData = saved ? std::move(*saved) : ReadDefaultMapping();
}

files::Written ActiveController::SaveMappingData()
{
    return files::Replace(savedMappingFile(), mappingData.Write());
}

std::string ActiveController::GetButtonNameFromID(int id)
{
    // Ids are compared as decimal text, so the entry keyed "Name" cannot match a number.
    const auto found = std::ranges::find(buttonData, std::to_string(id), &Label::first);
    return found != buttonData.end() ? found->second : fmt::format("not found ({})", id);
}

std::string ActiveController::GetButtonIDFromName(std::string_view name)
{
    // Searching from the end lets a button win over the device name at the front. If two buttons
    // share a label, the one added last is found: with ("1", "A") and ("2", "a"), the name "A"
    // gives "2".
    const auto found = std::find_if(buttonData.rbegin(), buttonData.rend(), [name](const Label& label) {
        return strings::EqualsIgnoreCase(label.second, name);
    });
    return found != buttonData.rend() ? found->first : fmt::format("not found ({})", name);
}

bool ActiveController::AddMappingWithName(GamepadButton inputControlType, std::string name)
{
    // The key is the flag's value in decimal, the form GetButtonNameFromID looks for; a flag of 16
    // is stored as "16".
    std::string key = std::to_string(static_cast<std::uint32_t>(inputControlType));
    if (std::ranges::count(buttonData, key, &Label::first) > 0)
        return false;
    buttonData.emplace_back(std::move(key), std::move(name));
    return true;
}

std::string ActiveController::PrintControllerMapping()
{
    std::string text = "MAPPING DATA\n";
    for (const auto& [key, label] : buttonData)
        text += fmt::format("{} = {}\n", key, label);
    return text;
}

} // namespace zarnok
