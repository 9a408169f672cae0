/*
 * Keeps a signal's listeners: adds, removes, copies and calls them. The list holds shared
 * pointers, so a call in progress works on its own snapshot while listeners change the real list.
 */
#include "engine/scene/signal.h"

#include <algorithm>

#include "engine/device/log.h"

namespace vandrel {

SignalBase& SignalBase::operator=(const SignalBase& other) {
    std::vector<std::shared_ptr<Listener>> copies;
    for (const auto& listener : other.listeners) {
        if (!listener->wired) continue;
        copies.push_back(listener->Copy());
        // Copy duplicates the old owner's id; during a clone, Remap turns it into the id of the
        // owner's copy.
        copies.back()->owner = EntityTable::Remap(listener->owner);
    }
    listeners = std::move(copies);
    return *this;
}

ListenerId SignalBase::Add(Listener* adopted, const Entity* owner, bool wired) {
    static std::uint64_t count = 0;
    std::shared_ptr<Listener> listener(adopted);
    listener->id = ListenerId{++count};
    listener->owner = owner ? owner->Id() : EntityId{};
    listener->wired = wired;
    // Listeners whose owners were destroyed are swept out here, so they don't pile up in a signal
    // that keeps gaining new ones.
    RemoveIf([](const Listener& old) { return !old.IsLive(); });
    listeners.push_back(listener);
    return listener->id;
}

void SignalBase::Disconnect(ListenerId id) {
    RemoveIf([id](const Listener& listener) { return listener.id == id; });
}

void SignalBase::Disconnect(const Entity* owner) {
    RemoveIf([owner](const Listener& listener) { return !listener.wired && listener.owner == owner->Id(); });
}

void SignalBase::DisconnectAll() {
    RemoveIf([](const Listener& listener) { return !listener.wired; });
}

bool SignalBase::HasListeners() const {
    return std::ranges::any_of(listeners, [](const auto& listener) { return listener->IsLive(); });
}

void SignalBase::RemoveIf(const std::function<bool(const Listener&)>& test) {
    // The assignment is intended: it marks the listener as removed, which a snapshot still holding
    // it can see.
    std::erase_if(listeners, [&](const auto& listener) { return listener->removed = test(*listener); });
}

void SignalBase::CallAll(void* arguments) const {
    // A listener may change the list, or destroy the signal itself.
    const auto snapshot = listeners;
    for (const auto& listener : snapshot) {
        // Tested just before each call, because an earlier listener may have removed this one.
        // Listeners added meanwhile wait for the next call.
        if (listener->IsLive()) Log::Guard([&] { listener->Call(arguments); });
    }
}

}  // namespace vandrel
