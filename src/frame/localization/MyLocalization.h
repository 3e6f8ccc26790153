#pragma once

#include "platform/ui/Text.h"

namespace zarnok {

/// Takes the text of its object's label as a key when first enabled, and shows that key's translation instead.
class MyLocalization final : public Component {
public:
    /// The main table, the help desk's translations, or the legal-text table.
    enum class LocalizeDic { corvane, zendesk, coregame };
    enum class TypeText { Default, Upper, Lower };

    explicit MyLocalization(LocalizeDic table = LocalizeDic::corvane, TypeText letters = TypeText::Default)
        : localizeType(table), typeText(letters)
    {
    }

    LocalizeDic localizeType;
    TypeText typeText;
    /// Put around a text of the main table only.
    std::string mPrefix;
    std::string mSuffix;

    /// Shows with the next `Localize`.
    void SetKey(std::string key) { _key = std::move(key); }
    void Localize();

private:
    void OnEnable() override;
    void Start() override;
    std::string LookUp() const;

    Ref<ui::Text> _text;
    std::string _key;
};

/// Gives its object's label the text of a key, once.
class LocalizedText final : public Component {
public:
    explicit LocalizedText(std::string keyValue) : _keyValue(std::move(keyValue)) {}

    /// An empty key changes nothing.
    void LocalizeText(std::string_view keyValue);

private:
    void Awake() override { LocalizeText(_keyValue); }

    std::string _keyValue;
};

} // namespace zarnok
