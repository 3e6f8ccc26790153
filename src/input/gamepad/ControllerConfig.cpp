/*
 * Keeps a record for each pad and, beside the records, fills the label table in ActiveController,
 * which describes one pad at a time. SetController builds a record from the matching presets, or
 * from kActionButtons when none matches, and that build writes the labels as a side effect. For a
 * pad already in the list the new record is dropped and only its labels matter. LoadJSON replaces
 * records and marks the labels stale, so the next CurrentController call goes through
 * SetController again.
 */
#include "input/gamepad/ControllerConfig.h"

#include "frame/config/GameConfigs.h"
#include "input/gamepad/ActiveController.h"
#include "input/gamepad/OrderedJson.h"
#include "platform/Log.h"
#include "platform/codec/Strings.h"
#include "platform/storage/Resources.h"

namespace zarnok {
namespace {

using GameController = ControllerConfig::GameController;

// In the order of kActionButtons.
constexpr GamepadButton GameController::* kRoleFields[] = {
    &GameController::A,  &GameController::B,  &GameController::X,  &GameController::Y,
    &GameController::L1, &GameController::L2, &GameController::R1, &GameController::R2};

// Without a label, LoadJSON sets the role but adds nothing to the label table.
struct Role {
    GamepadButton flag;
    std::optional<std::string> label;
};

/// From "flag,label" or a bare flag.
std::optional<Role> ParseRole(const Json& value)
{
    // "32,Jump" gives flag 32 with the label "Jump", "32" gives the flag alone, and "-1" or "x"
    // gives nothing. Further pieces are ignored.
    const auto pieces = strings::Split(json::AsString(value).value_or(""), ',');
    const auto flag = strings::ParseInt(pieces[0]);
    if (!flag || *flag < 0)
        return std::nullopt;
    return Role{static_cast<GamepadButton>(*flag), pieces.size() > 1 ? std::optional(pieces[1]) : std::nullopt};
}

// A preset may leave roles out, but a role that it does name must parse.
bool IsSoundPreset(const Json& preset)
{
    return json::Member(preset, "_model").is_string() && std::ranges::all_of(kActionButtons, [&](const auto& button) {
               return !preset.contains(button.name) || ParseRole(preset[button.name]);
           });
}

// One unsound preset refuses the whole text, which lets ReadPresets fall back to its other source.
// An empty "Android" object is accepted as an empty list and causes no fallback.
std::optional<std::vector<Json>> ParsePresets(const Result<std::string>& text)
{
    const auto root = text ? ParseOrderedObject(*text) : std::nullopt;
    if (!root || !root->contains("Android") || !root->at("Android").is_object())
        return std::nullopt;
    std::vector<Json> presets;
    // Walks the presets in the order of the text, which counts because a later match overwrites
    // the roles set by an earlier one.
    for (const auto& preset : root->at("Android"))
        if (!IsSoundPreset(presets.emplace_back(preset)))
            return std::nullopt;
    return presets;
}

std::vector<Json> ReadPresets()
{
    auto presets = ParsePresets(files::Read(GameConfigs::SETTING_PATH() / "updated_controller_mapping.txt"));
    if (!presets)
        presets = ParsePresets(resources::LoadText("Configs/controller_mapping"));
    if (!presets)
        Warn("the controller presets cannot be read");
    return presets.value_or(std::vector<Json>());
}

bool Serves(const Json& preset, std::string_view deviceName)
{
    // Whole names are compared after trimming: "Pad A | Pad B" serves "Pad B" but not "Pad".
    return std::ranges::count(strings::Split(json::GetString(preset, "_model"), '|'), deviceName, strings::Trim) > 0;
}

} // namespace

void GameController::LoadJSON(const Json& jsonData)
{
    Name = json::GetString(jsonData, "Name", Name);
    for (std::size_t i = 0; i < std::size(kActionButtons); ++i) {
        // A missing or unreadable role keeps its present value, so a second preset changes only
        // the roles that it names.
        const auto role = ParseRole(json::Member(jsonData, kActionButtons[i].name));
        if (!role)
            continue;
        // The same index is used for both tables, so kRoleFields must change together with
        // kActionButtons in length and order.
        this->*kRoleFields[i] = role->flag;
        if (role->label)
            ActiveController::AddMappingWithName(role->flag, *role->label);
    }
    IsReverseY = json::GetBool(jsonData, "InvertY");
}

nlohmann::ordered_json GameController::SaveJSON() const
{
    nlohmann::ordered_json data{{"Name", Name}};
    // Only the flags are saved, as plain numbers. The labels are left out, which is why they must
    // be rebuilt from the presets after a load.
    for (std::size_t i = 0; i < std::size(kActionButtons); ++i)
        data[kActionButtons[i].name] = static_cast<std::uint32_t>(this->*kRoleFields[i]);
    data["InvertY"] = IsReverseY;
    return data;
}

ControllerConfig& ControllerConfig::Instance()
{
    static ControllerConfig instance;
    return instance;
}

files::Path ControllerConfig::FILE_PATH()
{
    return files::DataFolder() / "controller.txt";
}

const GameController& ControllerConfig::CurrentController()
{
    if (!_labelsAreCurrent)
        SetController(mCurrentControllerName);
    // The pointer cannot be null here, because SetController makes sure that the current name has
    // a record. The deque keeps this reference valid while pads are added at its end, but LoadJSON
    // can end it.
    return *GetController(mCurrentControllerName);
}

void ControllerConfig::SetController(const std::string& deviceName)
{
    // Built for a known pad too, which brings its labels back.
    GameController controller = GetControllerDefaultSetting(deviceName);
    // A known pad keeps its stored roles; the ones just built from the presets do not overwrite
    // them.
    if (!GetController(deviceName))
        mListController.push_back(std::move(controller));
    mCurrentControllerName = deviceName;
    _labelsAreCurrent = true;
}

const GameController* ControllerConfig::GetController(std::string_view deviceName) const
{
    const auto found = std::ranges::find(mListController, deviceName, &GameController::deviceName);
    return found != mListController.end() ? &*found : nullptr;
}

GameController ControllerConfig::GetControllerDefaultSetting(const std::string& deviceName)
{
    // Read once, on first need. A failed read leaves an empty list, which is kept as well, so it
    // is not tried again in this run.
    if (!mControllerData)
        mControllerData = ReadPresets();

    GameController controller(deviceName);
    bool matched = false;
    for (const Json& preset : *mControllerData) {
        if (!Serves(preset, deviceName))
            continue;
        matched = true;
        // The label table starts anew for each matching preset while `controller` carries over.
        // After two matches the roles are merged, but the labels are those of the last match.
        ActiveController::buttonData = {{"Name", deviceName}};
        controller.LoadJSON(preset);
    }
    if (matched)
        return controller;

    // With no matching preset, each role plays its own button and is labelled with its own name.
    ActiveController::buttonData = {{"Name", deviceName}};
    for (std::size_t i = 0; i < std::size(kActionButtons); ++i) {
        controller.*kRoleFields[i] = kActionButtons[i].flag;
        ActiveController::AddMappingWithName(kActionButtons[i].flag, kActionButtons[i].name);
    }
    return controller;
}

nlohmann::ordered_json ControllerConfig::SaveJSON() const
{
    auto list = nlohmann::ordered_json::array();
    for (const GameController& controller : mListController)
        list.push_back(controller.SaveJSON());
    return {{"CurrentControllerName", mCurrentControllerName}, {"ListController", std::move(list)}};
}

void ControllerConfig::LoadJSON(const Json& data)
{
    // Data of another shape changes nothing, not even the current name.
    if (!data.is_object())
        return;
    mCurrentControllerName = json::GetString(data, "CurrentControllerName", mCurrentControllerName);
    // The name may now be that of another pad, or of one without a record. Clearing the flag makes
    // CurrentController repair both before it looks the record up.
    _labelsAreCurrent = false;
    if (!data.contains("ListController"))
        return;

    // Cleared only once the member is known to exist, so data without a list keeps the present
    // records.
    mListController.clear();
    for (const Json& element : json::Array(data, "ListController"))
        mListController.emplace_back(json::GetString(element, "Name")).LoadJSON(element);

    const auto placeholder =
        std::ranges::find(mListController.rbegin(), mListController.rend(), kNoDevice, &GameController::Name);
    // A placeholder that is the sole record stays. `base()` points one past the element of a
    // reverse iterator, hence the `next`: in {non-device, Pad}, the result is the first element,
    // and Pad remains.
    if (mListController.size() > 1 && placeholder != mListController.rend())
        mListController.erase(std::next(placeholder).base());
}

} // namespace zarnok
