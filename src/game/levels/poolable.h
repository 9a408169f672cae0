#pragma once

#include <map>

#include "game/core/singleton.h"
#include "game/levels/pool.h"

namespace vandrel {

/// Marks a template whose copies are reused instead of destroyed.
class Poolable : public Component {
public:
    /// Back to its pool where it has one; otherwise it is destroyed.
    static void TryPool(Object& object);
    /// A copy of a template: from its pool where it can have one, otherwise a clone.
    static Object& TryGetPoolable(const Object& original);
    template <class T>
    static T* TryGetPoolable(const Object& original) {
        return TryGetPoolable(original).Get<T>();
    }

    int initialPoolCapacity = 10;
    /// Empty on a copy that was made without a pool.
    std::weak_ptr<AutoComponentTemplatePool<Poolable>> pool;

protected:
    virtual void Repool();
};

/// Keeps a scene's pools, one for each template. Idle copies are its children.
class PoolManager : public Singleton<PoolManager> {
public:
    /// Their pools are filled at the start; any other is made on demand.
    std::vector<Ref<Poolable>> poolables;

    Poolable& GetPoolable(Poolable& original);
    void ReturnPoolable(Poolable& poolable);

private:
    using PoolPtr = std::shared_ptr<AutoComponentTemplatePool<Poolable>>;

    void OnStart() override;
    PoolPtr PoolOf(Poolable& original);

    Transient<std::map<EntityId, PoolPtr>> pools;
};

}  // namespace vandrel
