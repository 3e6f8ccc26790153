#pragma once

#include "platform/ui/Builder.h"

/// Recipes for objects, which the utility library names by path: "Templates/UI/ui_1".
namespace zarnok::templates {

void Register(std::string path, std::function<void(ui::Builder)> build);
/// A new, inactive child of `parent`; null when there is no such template.
Object* Instantiate(const std::string& path, Object& parent, std::string name);

} // namespace zarnok::templates
