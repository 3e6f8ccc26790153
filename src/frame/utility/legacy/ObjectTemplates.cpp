#include "frame/utility/legacy/ObjectTemplates.h"

#include <map>

namespace zarnok::templates {
namespace {

std::map<std::string, std::function<void(ui::Builder)>> recipes;

} // namespace

void Register(std::string path, std::function<void(ui::Builder)> build)
{
    recipes[std::move(path)] = std::move(build);
}

Object* Instantiate(const std::string& path, Object& parent, std::string name)
{
    const auto recipe = recipes.find(path);
    if (recipe == recipes.end())
        return nullptr;
    const auto ui = ui::Builder(parent).Child(std::move(name)).Hidden();
    recipe->second(ui);
    return &ui.object();
}

} // namespace zarnok::templates
