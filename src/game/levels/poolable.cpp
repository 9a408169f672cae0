/*
 * Lends out copies of template objects and takes them back for reuse. A copy lent by the manager
 * carries a weak reference to its pool, which later decides between return and destruction. Pools
 * sit in a map keyed by the template's id and are made on first request, so the start merely
 * creates some of them early.
 */
#include "game/levels/poolable.h"

namespace vandrel {

void Poolable::TryPool(Object& object) {
    Poolable* poolable = object.Get<Poolable>();
    if (poolable && !poolable->pool.expired() && PoolManager::InstanceExists()) {
        poolable->Repool();
    } else {
        object.Destroy();
    }
}

Object& Poolable::TryGetPoolable(const Object& original) {
    Poolable* poolable = original.Get<Poolable>();
    PoolManager* manager = PoolManager::Instance();
    return poolable && manager ? manager->GetPoolable(*poolable).Owner() : original.Clone();
}

void Poolable::Repool() {
    PoolManager& manager = *PoolManager::Instance();
    if (Owner().Parent() != &manager.Owner()) Owner().SetParent(&manager.Owner(), Keep::Local);
    manager.ReturnPoolable(*this);
}

Poolable& PoolManager::GetPoolable(Poolable& original) {
    const PoolPtr pool = PoolOf(original);
    Poolable& item = *pool->Get();
    // Set on every loan, because `adopt` only reparents a copy and does not link it to its pool.
    item.pool = pool;
    return item;
}

void PoolManager::ReturnPoolable(Poolable& poolable) {
    if (const PoolPtr pool = poolable.pool.lock()) pool->Return(poolable);
}

void PoolManager::OnStart() {
    for (Poolable* original : poolables) {
        if (original) PoolOf(*original);
    }
}

PoolManager::PoolPtr PoolManager::PoolOf(Poolable& original) {
    // A first request makes an empty slot here, and the reference lets the assignment below fill
    // it in place.
    PoolPtr& pool = (*pools)[original.Id()];
    if (!pool) {
        const auto adopt = [this](const Ref<Poolable>& item) { item->Owner().SetParent(&Owner(), Keep::Local); };
        pool = std::make_shared<AutoComponentTemplatePool<Poolable>>(original, adopt, nullptr,
                                                                     original.initialPoolCapacity);
    }
    return pool;
}

}  // namespace vandrel
