/*
 * Colours the two buttons from the open data, then answers a click by closing and running the
 * matching action with that same data. Data that is no JSON object leaves the colours as built,
 * yet still reaches the actions.
 */
#include "frame/dialogs/Dialog2Buttons.h"

#include "frame/GameManager.h"
#include "frame/scenes/SceneController.h"
#include "platform/codec/Json.h"
#include "platform/codec/Strings.h"

namespace zarnok {
namespace {

std::optional<Dialog2Buttons::BackgroundColor> ReadColor(const Json& value)
{
    if (!value.is_string())
        return std::nullopt;
    constexpr std::array<std::string_view, 3> kNames{"Red", "Green", "Blue"};
    const auto& text = value.get_ref<const std::string&>();
    const auto* named = std::ranges::find(kNames, text);
    // A name becomes its index and other text is read as a number: "Blue" gives 2, and so does
    // "2".
    const auto number = named != kNames.end() ? static_cast<int>(named - kNames.begin()) : strings::ParseInt(text);
    return number ? std::optional(static_cast<Dialog2Buttons::BackgroundColor>(*number)) : std::nullopt;
}

} // namespace

void Dialog2Buttons::OnLoaded(const std::string& data)
{
    dataString = data;
    const Json colors = json::ParseObject(data).value_or(Json::object());
    for (const auto& [key, image] :
         {std::pair{"positiveColor", bgPositiveButton}, std::pair{"negativeColor", bgNegativeButton}}) {
        if (!colors.contains(key))
            continue;
        const auto color = ReadColor(colors[key]);
        // An unreadable "positiveColor" ends the loop, so the negative button keeps its colour
        // too.
        if (!color)
            return;
        UpdateBackground(*image, *color);
    }
}

void Dialog2Buttons::OnButtonYesClicked()
{
    GameManager::PlaySfx(SFX_ID::SELECT);
    // The close comes before the action, and a missing action still closes the dialog.
    OnCloseClicked({NO_SFX, BUTTON_ACTION_POSITIVE_DEFAULT});
    if (positiveAction)
        positiveAction(dataString);
}

void Dialog2Buttons::OnButtonNoClicked()
{
    GameManager::PlaySfx(SFX_ID::CANCEL);
    OnCloseClicked({NO_SFX, BUTTON_ACTION_NEGATIVE});
    if (negativeAction)
        negativeAction(dataString);
}

void Dialog2Buttons::OnCloseAllDialog()
{
    if (!forceCloseAllDialogsWhenClose) {
        GameManager::PlaySfx(SFX_ID::CANCEL);
        OnCloseClicked(NO_SFX);
    } else if (BaseGameScene* scene = SceneController::CurrentGameScene()) {
        // Without a current game scene nothing is closed here, but `closeAction` runs all the
        // same.
        scene->CloseAllDialog(*this, "");
    }
    if (closeAction)
        closeAction(dataString);
}

void Dialog2Buttons::UpdateBackground(ui::Image& image, BackgroundColor color) const
{
    const auto index = static_cast<std::size_t>(color);
    // Numbers from the data may lie outside the enum: 7 falls back to sprite 0, and so does -1,
    // which turns into a huge index.
    if (!backgroundSprites.empty())
        image.sprite = backgroundSprites[index < backgroundSprites.size() ? index : 0];
}

} // namespace zarnok
