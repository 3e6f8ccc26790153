/*
 * Runs the sign-up form that has typed fields for the address and birth date, and pickers for
 * country, language and platforms. Changes to the answers update the subscribe button, which works
 * only once everything is filled in and the agreement is on. Whether the typed answers are valid
 * is tested on the press, and only then does onSubscribe get them. _focus holds the control to
 * select whenever the form comes to the front.
 */
#include "services/newsletter/DialogSubscribeNews_mParticle.h"

#include "frame/GameManager.h"
#include "frame/localization/MyLocalizationManager.h"
#include "platform/codec/Strings.h"
#include "platform/storage/Resources.h"
#include "services/newsletter/SignUpChecks.h"
#include "services/newsletter/SubscribeInputField.h"
#include "services/newsletter/SubscribePickers.h"

namespace zarnok {
namespace {

// Each language and country stands under its own name, which its speakers find whatever the app's language.
constexpr auto kListOfLanguage =
    "en,English\nfr,Français\nit,Italiano\nde,Deutsch\nes,Español\npt,Português\nru,Русский";

std::string ListOfCountry()
{
    const Result<std::string> list = resources::LoadText("Configs/countries");
    // Each choice is a line of code, comma and name. The entry ZZ is appended in code, so there is
    // a country to pick even when the list cannot be loaded.
    return (list ? *list : "") + "\nZZ," + LoadKey("_SUBSCRIBE_NEWS_OTHER_COUNTRY");
}

} // namespace

void DialogSubscribeNews_mParticle::Awake()
{
    _country->SetOnClickListener(
        [this] { PickOne(*_country, _countryCodeSelected, ListOfCountry(), "_SUBSCRIBE_NEWS_SELECT_COUNTRY_TITLE"); });
    _language->SetOnClickListener([this] {
        PickOne(*_language, _languageCodeSelected, kListOfLanguage, "_SUBSCRIBE_NEWS_SELECT_LANGUAGE_TITLE");
    });
    _preffered->SetOnClickListener([this] { PickPlatforms(); });

    const auto update = [this](const auto&) { UpdateOkButton(); };
    _email->input->onValueChanged.Add(this, update);
    _dob->input->onValueChanged.Add(this, update);
    _agreement->onValueChanged.Add(this, update);
    UpdateOkButton();
    // OnBecomeForeground selects _focus without a null test, so it needs a value before any picker
    // or button has set one.
    _focus = _email->input;
}

void DialogSubscribeNews_mParticle::OnBecomeForeground()
{
    DialogSubscribeForm::OnBecomeForeground();
    _focus->Select();
}

void DialogSubscribeNews_mParticle::UpdateOkButton()
{
    _okButton->interactable = _agreement->IsOn() && !_email->input->GetText().empty() &&
                              !_dob->input->GetText().empty() && !_countryCodeSelected.empty() &&
                              !_languageCodeSelected.empty() && !_platformsSelected.empty();
}

void DialogSubscribeNews_mParticle::PickOne(SubscribeInputField& field, std::string& code, std::string choices,
                                            std::string_view titleKey)
{
    _focus = field.btn;
    // The captured references point at members of this form, so the callback may run only while
    // the form lives.
    const auto onSelected = [this, &field, &code](const std::string& chosenCode, const std::string& name) {
        code = chosenCode;
        field.ShowChoice(name);
        UpdateOkButton();
    };
    if (auto* picker = GameManager::CreateDialogSubscribeSingleSelect(std::move(choices), Guard(onSelected)))
        picker->title->SetText(LoadKey(titleKey));
}

void DialogSubscribeNews_mParticle::PickPlatforms()
{
    _focus = _preffered->btn;
    const auto onSelected = [this](const std::string& platforms) {
        // The full selection is kept for sending and for preselecting when the picker opens again;
        // the field shows just a summary.
        _platformsSelected = platforms;
        _preffered->ShowChoice(DialogSubscribeMultiSelect::Summary(platforms));
        UpdateOkButton();
    };
    if (auto* picker = GameManager::CreateDialogSubscribeMultiSelect(_platformsSelected, Guard(onSelected)))
        picker->title->SetText(LoadKey("_SUBSCRIBE_NEWS_SELECT_PREFFERED_TITLE"));
}

void DialogSubscribeNews_mParticle::OnButtonOkClicked()
{
    GameManager::PlaySfx(SFX_ID::SELECT);
    _focus = _okButton;
    const std::string& email = _email->input->GetText();
    const bool isEmailValid = newsletter::IsValidEmail(email);
    if (!isEmailValid)
        _email->SetError(LoadKey("_SUBSCRIBE_NEWS_EMAIL_INVALID_FORMAT"));
    // The date is tested even when the address has failed, so that one press marks both fields.
    const std::optional<std::string> dob = CheckDateOfBirth();
    if (isEmailValid && dob && onSubscribe)
        onSubscribe(email, *dob, _countryCodeSelected,
                    strings::ReplaceAll(strings::ToLower(_platformsSelected), " ", "_"), _languageCodeSelected);
}

/// The date as it is sent, or nothing after showing what is wrong with it.
std::optional<std::string> DialogSubscribeNews_mParticle::CheckDateOfBirth()
{
    const std::string& text = _dob->input->GetText();
    std::optional<std::string> date = newsletter::ToIsoDate(text);
    // ToIsoDate tests the form and ISValidDoB the calendar: 1/2/90 fails the first, while
    // 31/02/1990 passes it and fails the second. The age comes last, because IsRestrictSignUp is
    // also true for text that is no date and would then show the wrong message.
    if (!date || !newsletter::ISValidDoB(text))
        _dob->SetError(LoadKey("_SUBSCRIBE_NEWS_DATE_INVALID"));
    else if (newsletter::IsRestrictSignUp(text))
        _dob->SetError(LoadKey("_SUBSCRIBE_NEWS_RESTRICT_SIGN_UP"));
    else
        return date;
    return std::nullopt;
}

} // namespace zarnok
