#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace vandrel {

enum class RoutineId : std::uint64_t { None };

/// Something a routine can `co_await`. It always waits at least until the next chance to resume.
struct Wait {
    enum class Kind { Frames, Seconds, RealSeconds, EndOfFrame };

    Kind kind = Kind::Frames;
    double amount = 1;

    bool await_ready() const { return kind == Kind::Frames && amount <= 0; }
    void await_suspend(std::coroutine_handle<> waiting) const;
    void await_resume() const {}
};

/// Frames pass at time scale 0 too.
inline Wait NextFrame() { return {}; }
inline Wait WaitFrames(int count) { return {Wait::Kind::Frames, static_cast<double>(count)}; }
inline Wait WaitSeconds(float seconds) { return {Wait::Kind::Seconds, seconds}; }
inline Wait WaitRealSeconds(float seconds) { return {Wait::Kind::RealSeconds, seconds}; }
/// Resumes after this frame is drawn.
inline Wait EndOfFrame() { return {Wait::Kind::EndOfFrame, 0}; }

/// A coroutine that spreads work over frames. Start one with Component::Run, or `co_await` it inside another.
///
/// Write routines as named functions that take their arguments by value: references and a lambda's captures are gone
/// after the first wait. g++ 12 frees twice a lambda or aggregate temporary that owns memory inside a `co_await`
/// expression, so give such an argument a name first, and poll with `while (!done) co_await NextFrame();`.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> self) const noexcept {
                return self.promise().caller;
            }
        };

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() const { return {}; }
        ReturnToCaller final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { failure = std::current_exception(); }

        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr failure;
    };

    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, nullptr)) {}
    ~Routine() {
        if (handle) handle.destroy();
    }

    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) const {
        handle.promise().caller = caller;
        return handle;
    }
    void await_resume() const {
        if (handle.promise().failure) std::rethrow_exception(handle.promise().failure);
    }

private:
    friend class RoutineScheduler;

    explicit Routine(std::coroutine_handle<promise_type> coroutine) : handle(coroutine) {}

    std::coroutine_handle<promise_type> handle;
};

}  // namespace vandrel
