#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/ref.h"

namespace vandrel {

enum class ListenerId : std::uint64_t { None };

/// The half of Signal that does not depend on its arguments.
class SignalBase {
public:
    void Disconnect(ListenerId id);
    /// Removes the connected listeners of one owner.
    void Disconnect(const Entity* owner);
    /// Removes every connected listener, and spares the wired ones.
    void DisconnectAll();
    bool HasListeners() const;

protected:
    struct Listener {
        virtual ~Listener() = default;
        virtual std::shared_ptr<Listener> Copy() const = 0;
        virtual void Call(void* arguments) = 0;
        bool IsLive() const { return !removed && (owner == EntityId{} || EntityTable::Find(owner)); }

        ListenerId id = ListenerId::None;
        EntityId owner;
        bool wired = false;
        bool removed = false;
    };

    SignalBase() = default;
    SignalBase(const SignalBase& other) { *this = other; }
    SignalBase(SignalBase&&) = default;
    SignalBase& operator=(const SignalBase& other);
    SignalBase& operator=(SignalBase&&) = default;

    ListenerId Add(Listener* adopted, const Entity* owner, bool wired);
    void CallAll(void* arguments) const;

private:
    void RemoveIf(const std::function<bool(const Listener&)>& test);

    std::vector<std::shared_ptr<Listener>> listeners;
};

/// Tells listeners, in the order they came, that something happened. They may come and go while it fires; one that
/// throws is logged and the rest still run.
///
/// Run-time code *connects*: a clone starts without those listeners, because its own components connect again.
/// A scene or template *wires*: a clone gets those listeners too, with the handles they captured pointing at the
/// copies. So a wired listener captures only `Ref`s and values.
template <class... Args>
class Signal : public SignalBase {
public:
    using Function = std::function<void(Args...)>;

    Signal() = default;

    /// An empty function is ignored, here and below.
    ListenerId Connect(Function function) { return Listen(std::move(function), nullptr, false); }
    /// The listener goes when its owner does, and so may capture the owner's `this`.
    ListenerId Connect(const Entity* owner, Function function) { return Listen(std::move(function), owner, false); }
    template <class T, class Method>
    requires std::is_member_function_pointer_v<Method> ListenerId Connect(T* owner, Method method) {
        return Listen(Bind(owner, method), owner, false);
    }

    void Wire(Function function) { Listen(std::move(function), nullptr, true); }
    template <class T, class Method>
    void Wire(T* owner, Method method) {
        Listen(Bind(owner, method), owner, true);
    }

    void Emit(Args... args) const {
        auto call = [&](const Function& function) { function(args...); };
        Invoker invoker{
            &call, [](void* context, const Function& function) { (*static_cast<decltype(call)*>(context))(function); }};
        CallAll(&invoker);
    }

private:
    struct Invoker {
        void* context;
        void (*invoke)(void* context, const Function& function);
    };

    struct Typed final : Listener {
        explicit Typed(Function f) : function(std::move(f)) {}
        std::shared_ptr<Listener> Copy() const override {
            return std::shared_ptr<Listener>(static_cast<Listener*>(new Typed(*this)));
        }
        void Call(void* arguments) override {
            const auto& invoker = *static_cast<Invoker*>(arguments);
            invoker.invoke(invoker.context, function);
        }

        Function function;
    };

    /// A method may take the signal's arguments or none.
    template <class T, class Method>
    static Function Bind(T* owner, Method method) {
        return [target = Ref<T>(owner), method]([[maybe_unused]] Args... args) {
            if constexpr (std::is_invocable_v<Method, T&, Args...>) {
                ((*target).*method)(args...);
            } else {
                ((*target).*method)();
            }
        };
    }

    ListenerId Listen(Function function, const Entity* owner, bool wired) {
        return function ? Add(new Typed(std::move(function)), owner, wired) : ListenerId::None;
    }
};

using Action = std::function<void()>;

}  // namespace vandrel
