/*
 * Builds the two kinds of sign-up field on one shared column, with the title above the control,
 * and runs the error line below. A typed field gets its error line at once and hides it on each
 * edit, while a picker gets one only when its first error arrives. Each factory fills in either
 * `input` or `btn`, and the other methods tell the kinds apart by that or rely on it.
 */
#include "services/newsletter/SubscribeInputField.h"

#include "frame/theme/Theme.h"

namespace zarnok {
namespace {

constexpr float kLineHeight = 28;

SubscribeInputField& CreateField(ui::Builder parent, std::string_view name, std::string_view titleKey)
{
    const auto ui = parent.Child(fmt::format("{}Field", name)).Grow().Column(2);
    auto& title = theme::Label(ui, "Title", theme::TextStyle::Caption, titleKey);
    title.alignment = ui::TextAnchor::MiddleLeft;
    ui::Builder(title).Height(kLineHeight);
    return ui.Add<SubscribeInputField>();
}

} // namespace

SubscribeInputField& SubscribeInputField::CreateTyped(ui::Builder parent, std::string name, std::string_view titleKey,
                                                      std::string_view placeholderKey)
{
    SubscribeInputField& field = CreateField(parent, name, titleKey);
    field.input = &theme::InputField(field, std::move(name), placeholderKey);
    field.AddErrorLine();
    // The handler uses `_error` without a check, so the error line has to exist before the first
    // edit.
    field.input->onValueChanged.Add(&field, [&field](const std::string&) { field._error->SetActive(false); });
    return field;
}

SubscribeInputField& SubscribeInputField::CreatePicker(ui::Builder parent, std::string name, std::string_view titleKey)
{
    SubscribeInputField& field = CreateField(parent, name, titleKey);
    field.btn = &theme::Button(field, std::move(name), "_SUBSCRIBE_NEWS_CHOOSE");
    field.btn->label->color = theme::kDimText;
    field.btn->label->wrap = false; // A long choice shrinks, and ends in "…" at the last, beside its arrow.
    field.btn->label->ellipsis = true;
    ui::Builder(*field.btn->label).Grow();
    theme::Icon(*field.btn, "down", kLineHeight, theme::kCyan);
    return field;
}

// The line keeps its room while it is empty, so that an error does not move the form under the player's finger.
void SubscribeInputField::AddErrorLine()
{
    // The fixed height belongs to the parent "ErrorLine", and only the text inside it is hidden
    // and shown.
    _error =
        &theme::Label(ui::Builder(*this).Child("ErrorLine").Height(kLineHeight), "Error", theme::TextStyle::Caption);
    _error->color = theme::kMagenta;
    _error->alignment = ui::TextAnchor::MiddleLeft;
    ui::Builder(*_error).Stretch().Hidden();
}

void SubscribeInputField::SetOnClickListener(std::function<void()> onClick)
{
    if (btn)
        btn->onClick.Add(this, std::move(onClick));
}

void SubscribeInputField::ShowChoice(std::string_view text)
{
    // For a picker only, as `btn` is not checked here. The label leaves the dim colour it had as a
    // prompt, so that a made choice looks different from an open one.
    btn->label->SetText(text);
    btn->label->color = theme::kText;
}

void SubscribeInputField::SetError(std::string_view errorText)
{
    if (!_error)
        AddErrorLine();
    _error->SetText(errorText);
    _error->SetActive(true);
}

} // namespace zarnok
