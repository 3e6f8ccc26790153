#pragma once

#include "platform/scene/Component.h"

#include <map>

namespace zarnok {

/// Keeps objects made from templates for use again. It ends with its scene.
class MyPoolManager final : public Component {
public:
    enum class EPoolType { UI, Particle, Audio, Character };

    /// The objects of one template.
    class MyPooler {
    public:
        MyPooler(std::string name, EPoolType type, Object& rootFree, Object& rootOccupied);

        const std::string& Name() const { return mName; }
        Object* Use();
        Object* Create();
        void Return(Object* obj);

    private:
        std::string mName;
        EPoolType mType;
        Ref<Object> mRootFree;
        Ref<Object> mRootOccupied;
        std::vector<Ref<Object>> mListFree;
    };

    /// Created on first use.
    static MyPoolManager& Instance();
    static void DestroyInstance() { mInstance = nullptr; }

    /// An inactive object of the template "Templates/TYPE/name", or null when there is no such template.
    Object* Use(const std::string& name, EPoolType type, bool isForceCreate = false);
    /// Ignores an object that no pool made.
    void Return(Object* obj);

private:
    static inline Ref<MyPoolManager> mInstance;

    std::map<std::string, MyPooler> mDicPooler;
};

/// Tells which pool an object came from.
class MyPoolObject final : public Component {
public:
    void SetData(std::string name, MyPoolManager::EPoolType type)
    {
        mName = std::move(name);
        mType = type;
    }
    const std::string& Name() const { return mName; }
    MyPoolManager::EPoolType Type() const { return mType; }

private:
    std::string mName;
    MyPoolManager::EPoolType mType{};
};

} // namespace zarnok
