/*
 * Hands out and takes back the slots that handles are checked against. An entity reserves a slot
 * as it is built and writes its own address there. Releasing the slot raises its generation, so
 * ids from before no longer match.
 */
#include "engine/scene/ref.h"

#include <stdexcept>
#include <vector>

namespace vandrel {
namespace {

std::uint32_t firstFree = 0;

}  // namespace

EntityTable::Slot EntityTable::nullSlot;
EntityTable::Slot* EntityTable::slots = &nullSlot;

EntityId EntityTable::Reserve() {
    // Never freed: handles in other statics may be read until the program ends.
    static auto& storage = *new std::vector<Slot>(1);
    // Zero means the free list is empty: slot 0 holds no entity and so is never released.
    if (firstFree == 0) {
        firstFree = static_cast<std::uint32_t>(storage.size());
        storage.emplace_back();
        // Growing may move the storage, so the shared pointer is set again before anyone reads
        // through it.
        slots = storage.data();
    }
    const std::uint32_t index = firstFree;
    firstFree = slots[index].nextFree;
    return {index, slots[index].generation};
}

void EntityTable::Release(EntityId id) {
    // After slot 3 is released at generation 0, its next entity gets {3, 1}, and a handle holding
    // {3, 0} finds null.
    slots[id.index] = {.generation = id.generation + 1, .nextFree = firstFree};
    firstFree = id.index;
    ++releases;
}

EntityId EntityTable::CopyOf(EntityId id) {
    const Slot& slot = slots[id.index];
    return slot.generation == id.generation && slot.copy != EntityId{} ? slot.copy : id;
}

Entity::Entity() : id(EntityTable::Reserve()) { EntityTable::slots[id.index].entity = this; }

Entity::Entity(const Entity& original) : id(EntityTable::Remap(original.id)) {
    // Outside a clone Remap returns the id unchanged, and two entities would then share one slot.
    if (id == original.id) throw std::logic_error("Objects and components are copied only by Object::Clone");
    EntityTable::slots[id.index].entity = this;
}

void Entity::Retire() {
    if (!IsRetired()) EntityTable::Release(id);
}

void ThrowNullRef() { throw std::logic_error("Used a handle whose target is missing or destroyed: test it first"); }

}  // namespace vandrel
