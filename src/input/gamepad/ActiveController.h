#pragma once

#include "input/GamepadButton.h"
#include "input/gamepad/ButtonMapping.h"
#include "platform/storage/Files.h"

namespace zarnok {

/// The player's gamepad mapping, and the labels on the buttons of the pad in use.
class ActiveController {
public:
    /// The remap dialog edits this in place; only `SaveMappingData` makes the edits last.
    static inline ButtonMapping mappingData;
    /// "Name" with the device's name, then each `GamepadButton` flag in decimal with its label.
    static inline std::vector<std::pair<std::string, std::string>> buttonData;
    /// The remap dialog is open, so `mappingData` may hold edits that a reload would lose.
    static inline bool isInMappingMode = false;

    static files::Path savedMappingFile();

    /// The saved mapping, or the default one when there is none or it is damaged.
    static void LoadMappingData(bool loadDefault = false);
    static files::Written SaveMappingData();

    // Both give "not found (...)" for what the table lacks.
    static std::string GetButtonNameFromID(int id);
    static std::string GetButtonIDFromName(std::string_view name);
    /// False, and nothing changes, when the button has a label already.
    static bool AddMappingWithName(GamepadButton inputControlType, std::string name);
    /// The label table as text, for a developer.
    static std::string PrintControllerMapping();
};

} // namespace zarnok
