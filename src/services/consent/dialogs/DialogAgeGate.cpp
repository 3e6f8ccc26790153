/*
 * Takes a player's age from on-screen keys or the keyboard and stores it as the account's age.
 * Both ways of typing end in the same two editing methods, which change the text of the age field
 * and then refresh the buttons, so the text is the one place where the age is held until OK. What
 * OK does next depends on the active scene: in the consent flow it answers the dialog, elsewhere
 * it takes the consent back.
 */
#include "services/consent/dialogs/DialogAgeGate.h"

#include "backend/AccountManager.h"
#include "frame/GameManager.h"
#include "frame/config/GameConfigs.h"
#include "frame/localization/MyLocalizationManager.h"
#include "frame/scenes/SceneController.h"
#include "frame/widgets/MyAssetManager.h"
#include "platform/codec/Strings.h"
#include "platform/scene/World.h"
#include "platform/ui/EventSystem.h"
#include "services/consent/AgeGatePolicy.h"

namespace zarnok {
namespace {

constexpr std::size_t kMostDigits = 2;
constexpr std::string_view kDeleteKey = "backspace";

void SetUsable(ui::Button& button, bool usable)
{
    // A null material brings back the normal colours, so the grey look and the blocked state
    // change together.
    button.interactable = usable;
    button.background->material = usable ? nullptr : MyAssetManager::Get2DGrayScale();
}

bool IsInConsentFlow()
{
    return World::ActiveScene() == "AgeGate";
}

} // namespace

std::string DialogAgeGate::KeyboardActions()
{
    const auto action = [](std::string_view key) -> Json {
        return {{"name", key}, {"bindings", Json::array({fmt::format("<Keyboard>/{}", key)})}};
    };
    // Every action's name is its key's name, and `ReadKeyboard` relies on this: "7" is bound to
    // "<Keyboard>/7" and types '7'.
    auto actions = Json::array({action(kDeleteKey)});
    for (int digit = 0; digit <= 9; ++digit)
        actions.push_back(action(std::to_string(digit)));
    return json::Write({{"actions", actions}});
}

void DialogAgeGate::Awake()
{
    // An age of -1 means that none is known, so the field then stays as it was built.
    if (!IsInConsentFlow() && AccountManager::UserAge() != -1)
        ageInput->SetText(std::to_string(AccountManager::UserAge()));
    RefreshButtonStatus();
    // Two of the digits are also the menus' submit key, which must then find nothing to press.
    for (InputAction& key : _keys)
        key.performed.Add(this, [](const auto&) { ui::EventSystem::SetSelected(nullptr); });
    _keys.Enable();
}

void DialogAgeGate::Update()
{
    ConsentDialog::Update();
    // Another dialog on top takes the keys away, so digits pressed there do not change this age.
    if (const auto* scene = SceneController::CurrentGameScene(); scene && scene->GetCurrentDialog() == this)
        ReadKeyboard();
}

void DialogAgeGate::ReadKeyboard()
{
    for (const InputAction& key : _keys) {
        if (!key.WasPerformedThisFrame())
            continue;
        if (key.Name() == kDeleteKey) {
            ClearValueFromInputField();
        } else {
            AddValueToInputField(key.Name().front());
            // So that the submit key confirms what has been typed.
            if (okButton->interactable)
                okButton->Select();
        }
    }
}

void DialogAgeGate::AddValueToInputField(char digit)
{
    // A third digit is dropped though the sound still plays: after "12", a 5 leaves "12".
    if (ageInput->GetText().size() < kMostDigits)
        ageInput->SetText(ageInput->GetText() + digit);
    RefreshButtonStatus();
    GameManager::PlaySfx(SFX_ID::SELECT);
}

void DialogAgeGate::ClearValueFromInputField()
{
    ageInput->SetText("");
    RefreshButtonStatus();
    GameManager::PlaySfx(SFX_ID::CANCEL);
}

int DialogAgeGate::EnteredAge() const
{
    // Text that is no number counts as 0, which keeps OK unusable.
    return strings::ParseInt(ageInput->GetText()).value_or(0);
}

void DialogAgeGate::RefreshButtonStatus()
{
    SetUsable(*okButton, EnteredAge() > 0);
    SetUsable(*deleteButton, !ageInput->GetText().empty());
}

void DialogAgeGate::SubmitAge()
{
    // The age is stored before the policy is set from it, and both before the dialog answers or
    // shows the note.
    AccountManager::SetUserAge(EnteredAge());
    AgeGatePolicy::SetUserPolicyByAge(EnteredAge());
    if (IsInConsentFlow()) {
        Answer("");
    } else {
        // The services run on the old age until the app ends, so the player is left on a note that says to restart it.
        GameConfigs::SetConsentAccepted(false);
        prefs::Save();
        GameManager::CreateConfirmationDialog("no_ok_button", LoadKey("_SETTINGS_CHANGE_AGE"),
                                              LoadKey("_GDPR_AGE_CHANGED"));
    }
    GameManager::PlaySfx(SFX_ID::CLOSE);
}

} // namespace zarnok
