/*
 * Feeds arbitrary text to the readers of button mappings, controller settings and the stored touch
 * layout. Text that is a JSON object is also used as stored preferences, so that the layout loader
 * meets values of the wrong type or size.
 */
#include "input/gamepad/ButtonMapping.h"
#include "input/gamepad/ControllerConfig.h"
#include "input/touch/TouchLayout.h"
#include "platform/storage/Prefs.h"
#include "tests/fuzz/Fuzz.h"

namespace zarnok {
namespace {

void ReadAsMapping(std::string_view text)
{
    auto mapping = ButtonMapping::Parse(text);
    if (!mapping)
        return;
    mapping->Bind("BTN_A", ButtonMapping::kSecondary, "X", true);
    const auto reread = ButtonMapping::Parse(mapping->Write());
    // Binding a key and writing the mapping must give text that reads back, with the same
    // completeness.
    Check(reread && reread->IsComplete() == mapping->IsComplete());
}

void ReadAsTouchLayout(const Json& stored)
{
    // Preferences outlive a single run, so leftovers of an earlier input would make a failure hard
    // to repeat.
    prefs::DeleteAll();
    for (const auto& [key, value] : stored.items()) {
        // Floats are asked for first because is_number() is true for them too.
        if (value.is_number_float())
            prefs::SetFloat(key, static_cast<float>(value.get<double>()));
        else if (value.is_number())
            prefs::SetInt(key, json::AsInt(value).value_or(0));
        else
            prefs::SetString(key, json::AsString(value).value_or(""));
    }
    for (const ControlPlacement& placement : TouchLayout::Load().placements) {
        const Vec2 at = placement.Position();
        Check(at.x >= 0 && at.x <= 1 && at.y >= 0 && at.y <= 1 && placement.scale > 0 &&
              std::isfinite(placement.scale));
    }
}

} // namespace

void Fuzz(std::string_view input)
{
    ReadAsMapping(input);
    if (const auto document = json::ParseObject(input)) {
        ReadAsTouchLayout(*document);
        ControllerConfig::GameController("pad").LoadJSON(*document);
        ControllerConfig::Instance().LoadJSON(*document);
        Check(ControllerConfig::Instance().SaveJSON().is_object());
    }
}

} // namespace zarnok
