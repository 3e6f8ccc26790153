#pragma once

#include "platform/scene/Clock.h"

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <utility>

namespace zarnok {

class Component;

namespace detail {

/// What a suspended routine waits for. It is asked once a frame, from the next frame on.
class Wait {
public:
    virtual bool IsOver() = 0;

    bool await_ready() { return IsOver(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> routine)
    {
        routine.promise().run->Suspend(routine, *this);
    }
    void await_resume() {}

protected:
    ~Wait() = default;
};

/// A started routine together with those it awaits.
struct Run {
    Component* owner = nullptr;
    bool endsWhenInactive = true;
    bool executing = false;
    bool stopped = false;
    std::coroutine_handle<> outermost;
    std::coroutine_handle<> innermost;
    Wait* wait = nullptr;
    std::int64_t suspendedInFrame = 0;

    void Suspend(std::coroutine_handle<> routine, Wait& until)
    {
        innermost = routine;
        wait = &until;
        suspendedInFrame = Clock::Frame();
    }
    void Resume();
    void Stop();
};

struct PromiseBase {
    Run* run = nullptr;
    std::coroutine_handle<> caller = std::noop_coroutine();

    struct ReturnToCaller : std::suspend_always {
        std::coroutine_handle<> caller;
        std::coroutine_handle<> await_suspend(std::coroutine_handle<>) const noexcept { return caller; }
    };
    std::suspend_always initial_suspend() { return {}; }
    ReturnToCaller final_suspend() noexcept { return {{}, caller}; }
    [[noreturn]] void unhandled_exception() { std::terminate(); }
};

template <class T>
struct Promise : PromiseBase {
    std::optional<T> value;
    void return_value(T result) { value = std::move(result); }
    T Take() { return std::move(*value); }
};

template <>
struct Promise<void> : PromiseBase {
    void return_void() {}
    void Take() {}
};

} // namespace detail

/// A coroutine that yields a `T`. It runs once it is awaited or given to `Component::StartRoutine`.
/// It outlives its call, so it takes its arguments by value and is never a capturing lambda.
template <class T = void>
class [[nodiscard]] Task {
public:
    struct promise_type : detail::Promise<T> {
        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
    };

    Task(Task&& other) noexcept : _handle(other.Release()) {}
    ~Task()
    {
        if (_handle)
            _handle.destroy();
    }

    bool await_ready() const { return false; }
    template <class Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> caller)
    {
        _handle.promise().run = caller.promise().run;
        _handle.promise().caller = caller;
        return _handle;
    }
    T await_resume() { return _handle.promise().Take(); }

    std::coroutine_handle<promise_type> Release() { return std::exchange(_handle, {}); }

private:
    explicit Task(std::coroutine_handle<promise_type> handle) : _handle(handle) {}

    std::coroutine_handle<promise_type> _handle;
};

using Routine = Task<>;

/// Names a started routine. Dropping the handle does not stop it.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<detail::Run> run) : _run(std::move(run)) {}

    bool IsRunning() const;
    /// A routine that stops itself goes on to its next wait and ends there.
    void Stop();

private:
    std::weak_ptr<detail::Run> _run;
};

/// `co_await NextFrame();`
class NextFrame final : public detail::Wait {
    bool IsOver() override { return Clock::Frame() > _frame; }
    std::int64_t _frame = Clock::Frame();
};

/// `co_await Seconds(0.5f);` waits at least one frame.
class Seconds final : public detail::Wait {
public:
    explicit Seconds(float seconds) : _end(Clock::Now() + seconds) {}

private:
    // The margin keeps rounding in the summed frame times from costing a whole frame.
    bool IsOver() override { return Clock::Frame() > _frame && Clock::Now() >= _end - 1e-5; }

    double _end;
    std::int64_t _frame = Clock::Frame();
};

/// `co_await Until([&] { return done; });` goes straight on when the condition already holds.
template <class Condition>
class Until final : public detail::Wait {
public:
    explicit Until(Condition condition) : _condition(std::move(condition)) {}

private:
    bool IsOver() override { return _condition(); }

    Condition _condition;
};

/// Lets a routine await a callback: hand a copy over as the callback, then `T value = co_await completion;`.
/// The first value given counts. For the main thread.
template <class T>
class Completion final : public detail::Wait {
public:
    void operator()(T value) const
    {
        if (!*_value)
            *_value = std::move(value);
    }
    bool IsOver() override { return _value->has_value(); }
    T await_resume() { return std::move(**_value); }

private:
    std::shared_ptr<std::optional<T>> _value = std::make_shared<std::optional<T>>();
};

/// The scheduler, as `Component` and the frame loop use it.
namespace routines {

RoutineHandle Start(Component& owner, Routine routine, bool endsWhenInactive);
void Stop(const Component& owner, bool onlyThoseThatEndWhenInactive);
void ResumeDue();

} // namespace routines
} // namespace zarnok
