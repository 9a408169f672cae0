#pragma once

#include <memory>

#include "game/core/singleton.h"

namespace vandrel {

/// Runs tasks from any thread on the main thread, the only one that may touch the game.
class ThreadSaveExecutor : public Singleton<ThreadSaveExecutor> {
public:
    /// A start-up hook, before the first scene. Tasks that came earlier wait for it.
    static void Boot();

    /// From any thread. Tasks run in order during the next frame, never at once; one that throws is logged.
    static void Execute(Action task);

    /// Makes a callback to hand to another thread: calling it queues `handler` with a copy of the arguments.
    /// That thread never copies the handler, so the handler may hold `Ref`s.
    template <class Handler>
    static auto Deferred(Handler handler) {
        return [shared = std::make_shared<Handler>(std::move(handler))](auto... arguments) {
            Execute([shared, arguments...] { (*shared)(arguments...); });
        };
    }

    void OnUpdate() override;
};

}  // namespace vandrel
