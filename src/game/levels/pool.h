#pragma once

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "engine/scene/object.h"

namespace vandrel {

/// Lends out items and takes them back; `T` is a handle to one. It grows when it runs dry and never shrinks.
template <class T>
class Pool {
public:
    using Factory = std::function<T()>;
    using ItemAction = std::function<void(const T&)>;

    /// `resetItem` runs on an item each time the plain Get hands it out.
    explicit Pool(Factory makeItem, ItemAction resetItem = {}, int initialCapacity = 0)
        : factory(std::move(makeItem)), reset(std::move(resetItem)) {
        if (!factory) throw std::invalid_argument("factory");
        Grow(initialCapacity);
    }
    Pool(const Pool&) = delete;
    virtual ~Pool() = default;

    T Get() { return Get(reset); }
    /// The item that came back last.
    T Get(const ItemAction& resetOverride) {
        if (available.empty()) AddNewElement();
        if (available.empty()) throw std::runtime_error("Failed to grow pool");
        T item = std::move(available.back());
        available.pop_back();
        if (resetOverride) resetOverride(item);
        SetInUse(item, true);
        return item;
    }

    /// Whether this pool made it.
    bool Contains(const T& item) const { return std::ranges::find(all, item) != all.end(); }
    int IdleCount() const { return static_cast<int>(available.size()); }

    /// Throws for an item that is idle already, or another pool's.
    void Return(const T& item) {
        if (!Contains(item) || IsIdle(item)) {
            throw std::logic_error("Trying to return an item to a pool that does not contain it: " + NameOf(item) +
                                   ", Pool");
        }
        ReturnToPoolInternal(item);
    }
    void ReturnAll(const ItemAction& preReturn = {}) {
        for (const T& item : std::vector(all)) {
            if (!item || IsIdle(item)) continue;
            if (preReturn) preReturn(item);
            ReturnToPoolInternal(item);
        }
    }
    void Grow(int amount) {
        for (int i = 0; i < amount; ++i) AddNewElement();
    }

private:
    virtual void SetInUse(const T&, bool) {}
    virtual std::string NameOf(const T&) const { return "item"; }

    bool IsIdle(const T& item) const { return std::ranges::find(available, item) != available.end(); }
    void ReturnToPoolInternal(const T& item) {
        SetInUse(item, false);
        available.push_back(item);
    }
    void AddNewElement() {
        const T item = factory();
        if (!item) return;
        all.push_back(item);
        ReturnToPoolInternal(item);
    }

    Factory factory;
    ItemAction reset;
    std::vector<T> available;
    std::vector<T> all;
};

/// A pool of components, or of objects, that are inactive while idle.
template <class T>
class ComponentPool : public Pool<Ref<T>> {
public:
    using Base = Pool<Ref<T>>;

    explicit ComponentPool(typename Base::Factory makeItem, typename Base::ItemAction resetItem = {},
                           int initialCapacity = 0)
        : Base(std::move(makeItem), std::move(resetItem)) {
        // Only from here on does a new item get put to sleep.
        this->Grow(initialCapacity);
    }

private:
    static Object& ObjectOf(Object& object) { return object; }
    static Object& ObjectOf(Component& component) { return component.Owner(); }

    void SetInUse(const Ref<T>& item, bool inUse) override { ObjectOf(*item).SetActive(inUse); }
    std::string NameOf(const Ref<T>& item) const override { return item ? item->Name() : "null"; }
};

/// Makes its items by cloning. `initialize` runs once on each.
template <class T>
class AutoComponentTemplatePool : public ComponentPool<T> {
public:
    using ItemAction = typename Pool<Ref<T>>::ItemAction;

    explicit AutoComponentTemplatePool(T& original, ItemAction initialize = {}, ItemAction resetItem = {},
                                       int initialCapacity = 0)
        : ComponentPool<T>([source = Ref<T>(original), initialize] { return Make(*source, initialize); },
                           std::move(resetItem), initialCapacity) {}

private:
    static Ref<T> Make(const T& original, const ItemAction& initialize) {
        Ref<T> item;
        if constexpr (std::is_same_v<T, Object>) {
            item = original.Clone();
        } else {
            item = original.Owner().Clone().template Get<T>();
        }
        if (initialize) initialize(item);
        return item;
    }
};

using SceneObjectPool = ComponentPool<Object>;
using AutoSceneObjectTemplatePool = AutoComponentTemplatePool<Object>;

}  // namespace vandrel
