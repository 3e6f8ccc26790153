/*
 * Remembers a label's first text as its key, then writes the looked-up translation over it.
 * Registering in `Start` lets the manager call `Localize` again when it refreshes its labels.
 */
#include "frame/localization/MyLocalization.h"

#include "frame/FeatureHooks.h"
#include "frame/localization/CorvaneLocalizationMng.h"
#include "frame/localization/MyLocalizationManager.h"
#include "platform/codec/Strings.h"

namespace zarnok {

void MyLocalization::OnEnable()
{
    // Runs on every enable, but must read the key only once: later the label shows a translation,
    // not the key.
    if (_text)
        return;
    _text = object().Get<ui::Text>();
    if (!_text)
        return;
    _key = _text->GetText();
    Localize();
}

void MyLocalization::Start()
{
    MyLocalizationManager::Register(*this);
}

void MyLocalization::Localize()
{
    if (!_text)
        return;
    std::string text = LookUp();
    // The letters change after the lookup, so prefix and suffix change too: `Upper` turns "a: "
    // and "ok" into "A: OK".
    if (typeText != TypeText::Default)
        text =
            typeText == TypeText::Upper ? strings::ToUpper(strings::Trim(text)) : strings::ToLower(strings::Trim(text));
    _text->SetText(text);
}

std::string MyLocalization::LookUp() const
{
    switch (localizeType) {
    case LocalizeDic::zendesk:
        return hooks::Ask(hooks::helpDeskText, _key, _key);
    case LocalizeDic::coregame:
        return CorvaneLocalizationMng::GetDirectString(_key);
    case LocalizeDic::corvane:
        break;
    }
    return mPrefix + LoadKey(_key) + mSuffix;
}

void LocalizedText::LocalizeText(std::string_view keyValue)
{
    if (auto* text = object().Get<ui::Text>(); text && !keyValue.empty())
        text->SetText(LoadKey(keyValue));
}

} // namespace zarnok
