#pragma once

#include "input/GamepadButton.h"
#include "platform/codec/Json.h"
#include "platform/storage/Files.h"

#include <deque>

namespace zarnok {

/// Knows the pads met in this run and keeps `ActiveController`'s labels those of the current one. The labels come from
/// presets: the downloaded ones, or else those shipped with the app.
class ControllerConfig {
public:
    /// The pad button that plays each role on one device.
    struct GameController {
        explicit GameController(const std::string& device) : deviceName(device), Name(device) {}

        /// From a preset, whose labels it adds to the label table, or from what `SaveJSON` gave.
        void LoadJSON(const Json& jsonData);
        nlohmann::ordered_json SaveJSON() const;

        std::string deviceName; ///< What the record is found by; a preset may give it another `Name`.
        std::string Name;
        GamepadButton A{}, B{}, C{}, X{}, Y{}, Z{}, L1{}, L2{}, R1{}, R2{};
        bool IsReverseY = false;
    };

    static ControllerConfig& Instance();
    static files::Path FILE_PATH();

    const GameController& CurrentController();
    void SetController(const std::string& deviceName);
    const GameController* GetController(std::string_view deviceName) const;

    /// The content of `FILE_PATH`.
    nlohmann::ordered_json SaveJSON() const;
    void LoadJSON(const Json& data);

private:
    static constexpr std::string_view kNoDevice = "non-device";

    /// Also fills the label table.
    GameController GetControllerDefaultSetting(const std::string& deviceName);

    std::string mCurrentControllerName{kNoDevice};
    bool _labelsAreCurrent = false;
    std::deque<GameController> mListController;
    std::optional<std::vector<Json>> mControllerData;
};

} // namespace zarnok
