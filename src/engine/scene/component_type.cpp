/*
 * Answers which components are of a given class, for the whole scene or for one component. A
 * query's number is its index into the answers kept with each component type, so its test runs
 * once per type and not once per component. The first scene-wide search makes a query build its
 * list; from then on Announce appends new matches. The lists hold ids, so Refresh must drop those
 * that no longer resolve before First or All dereferences them.
 */
#include "engine/scene/component_type.h"

#include <algorithm>

#include "engine/scene/backend/life_cycle.h"

namespace vandrel {
namespace {

std::vector<ComponentQuery*>& Queries() {
    static auto& queries = *new std::vector<ComponentQuery*>;
    return queries;
}

/// The queries that the whole scene has been searched with, and that therefore keep a list.
std::vector<ComponentQuery*> listedQueries;

Component* Resolve(EntityId id) { return static_cast<Component*>(EntityTable::Find(id)); }

bool IsGone(EntityId id) { return !Resolve(id); }

bool IsFound(const Component& component, bool includeInactive) {
    return includeInactive ? !component.Owner().IsTemplate() : component.Owner().IsActiveInTree();
}

}  // namespace

ComponentQuery& ComponentQuery::Create(Test test) {
    auto* query = new ComponentQuery;
    query->test = test;
    query->number = Queries().size();
    Queries().push_back(query);
    return *query;
}

// Answers are filled in without gaps, because an answer's place is its query's number. With two
// answers stored and number 4, the tests of queries 2, 3 and 4 run.
bool ComponentQuery::Learn(const Component& component) const {
    std::vector<std::uint8_t>& answers = component.componentType->answers;
    while (answers.size() <= number) answers.push_back(Queries()[answers.size()]->test(&component));
    return answers[number];
}

void ComponentQuery::Announce(Component& component) {
    for (ComponentQuery* query : listedQueries) {
        if (query->Matches(component)) query->Enlist(component);
    }
}

void ComponentQuery::Enlist(Component& component) {
    // A list that nobody searches any more must not grow for ever.
    if (members.size() == members.capacity()) {
        std::erase_if(members, IsGone);
        // If all of 8 members survive the sweep, there is room for 16; if 3 do, the old room for 8
        // stays. Either way, several more can join before the next sweep.
        members.reserve(2 * members.size());
    }
    members.push_back(component.Id());
    ++arrivals;
}

void ComponentQuery::Refresh() {
    // Most frames destroy nothing, and many searches run in each.
    if (listed && sweptAt == EntityTable::Releases()) return;
    sweptAt = EntityTable::Releases();
    if (listed) {
        std::erase_if(members, IsGone);
        return;
    }
    listed = true;
    listedQueries.push_back(this);
    for (Component* component : LifeCycle::Get().AllComponents()) {
        if (Matches(*component)) members.push_back(component->Id());
    }
    std::ranges::sort(members, {}, [](EntityId id) { return Resolve(id)->lifeCycle.serial; });
    arrivals += members.size();
}

Component* ComponentQuery::First(bool includeInactive) {
    Refresh();
    for (EntityId id : members) {
        if (IsFound(*Resolve(id), includeInactive)) return Resolve(id);
    }
    return nullptr;
}

// Destroyed members are not subtracted, so once the list exists no sweep is needed here.
std::uint64_t ComponentQuery::Arrivals() {
    if (!listed) Refresh();
    return arrivals;
}

std::vector<Component*> ComponentQuery::All(bool includeInactive) {
    Refresh();
    std::vector<Component*> found;
    found.reserve(members.size());
    for (EntityId id : members) {
        Component* member = Resolve(id);
        if (IsFound(*member, includeInactive)) found.push_back(member);
    }
    return found;
}

}  // namespace vandrel
