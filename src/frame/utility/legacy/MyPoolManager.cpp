#include "frame/utility/legacy/MyPoolManager.h"

#include "frame/utility/legacy/ObjectTemplates.h"
#include "platform/scene/World.h"

#include <fmt/format.h>

namespace zarnok {
namespace {

const char* NameOf(MyPoolManager::EPoolType type)
{
    return std::array{"UI", "Particle", "Audio", "Character"}[static_cast<std::size_t>(type)];
}

Object& FindOrAddChild(Object& parent, const std::string& name)
{
    Object* child = parent.FindChild(name);
    return child ? *child : parent.AddChild(name);
}

void Park(Object& object, Object* group)
{
    object.SetActive(false);
    object.SetParent(group);
}

} // namespace

MyPoolManager::MyPooler::MyPooler(std::string name, EPoolType type, Object& rootFree, Object& rootOccupied)
    : mName(std::move(name)), mType(type), mRootFree(&rootFree), mRootOccupied(&rootOccupied)
{
}

Object* MyPoolManager::MyPooler::Use()
{
    const auto free =
        std::ranges::find_if(mListFree, [](const Object* obj) { return obj && !obj->IsActiveInHierarchy(); });
    if (free == mListFree.end())
        return Create();
    Object* obj = *free;
    mListFree.erase(free);
    Park(*obj, mRootOccupied);
    return obj;
}

Object* MyPoolManager::MyPooler::Create()
{
    Object* obj = templates::Instantiate(fmt::format("Templates/{}/{}", NameOf(mType), mName), *mRootOccupied, mName);
    if (!obj)
        return nullptr;
    auto* mark = obj->Get<MyPoolObject>();
    (mark ? *mark : obj->Add<MyPoolObject>()).SetData(mName, mType);
    return obj;
}

void MyPoolManager::MyPooler::Return(Object* obj)
{
    if (!obj)
        return;
    Park(*obj, mRootFree);
    if (std::ranges::find(mListFree, obj, &Ref<Object>::get) == mListFree.end())
        mListFree.emplace_back(obj);
}

MyPoolManager& MyPoolManager::Instance()
{
    if (!mInstance)
        mInstance = &World::CreateRoot("PoolManager").Add<MyPoolManager>();
    return *mInstance;
}

Object* MyPoolManager::Use(const std::string& name, EPoolType type, bool isForceCreate)
{
    auto pool = mDicPooler.find(name);
    if (pool == mDicPooler.end()) {
        Object& group = FindOrAddChild(object(), NameOf(type));
        Object& free = FindOrAddChild(group, name + "_Free");
        pool = mDicPooler.try_emplace(name, name, type, free, FindOrAddChild(group, name + "_Occupied")).first;
    }
    return isForceCreate ? pool->second.Create() : pool->second.Use();
}

void MyPoolManager::Return(Object* obj)
{
    const auto* mark = obj ? obj->Get<MyPoolObject>() : nullptr;
    if (const auto pool = mark ? mDicPooler.find(mark->Name()) : mDicPooler.end(); pool != mDicPooler.end())
        pool->second.Return(obj);
}

} // namespace zarnok
