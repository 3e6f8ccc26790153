#pragma once

#include "frame/scenes/BaseGameDialog.h"

#include <typeinfo>

namespace zarnok {

/// The recipe for a dialog's object, which is named after the class.
class DialogTemplate {
public:
    DialogTemplate() = default;

    /// `args` go to the constructor.
    template <class T, class... Args>
    static DialogTemplate Of(Args... args)
    {
        return {typeid(T), [args...](Object& object) -> BaseGameDialog& { return object.Add<T>(args...); }};
    }

    explicit operator bool() const { return _add != nullptr; }
    const std::string& Name() const { return _name; }
    /// A new dialog, built and awake but not yet open.
    BaseGameDialog& Instantiate() const;

private:
    DialogTemplate(const std::type_info& type, std::function<BaseGameDialog&(Object&)> add);

    std::string _name;
    std::function<BaseGameDialog&(Object&)> _add;
};

/// Opens dialogs on the current scene. It refuses, with null, until that scene has finished loading.
class DialogOpener final : public Component {
public:
    DialogTemplate dialogTemplate;
    std::string dialogData;

    BaseGameDialog* OpenDialog();
    BaseGameDialog* OpenDialog(DialogTemplate customTemplate, std::string customData = {});
};

} // namespace zarnok
