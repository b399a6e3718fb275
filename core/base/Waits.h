// SPDX-License-Identifier: GPL-3.0-or-later
// Where a rule stands still until the world has answered: an explosion's
// pause (the events that arrive meanwhile are handled, then the clock is
// read again), the New Game question, the high-score entry.
//
// A rule that can wait is a Procedure, a coroutine: it stops where it waits
// and goes on from there when the wait is over, so the game keeps the order
// of its effects without any loop of events inside it. The host that drives
// the game sees the wait in front (`Waits::current`), handles the events
// that arrive while it lasts as it handles any others, and ends it with
// `Waits::resume` when its answer or its time has come. A wait opened inside
// another (the question asked during an explosion's pause) is ended first.
#pragma once

#if __has_include(<coroutine>)
#include <coroutine>
#else
// An older C++ library (emscripten's) has them under their draft's name.
#include <experimental/coroutine>
namespace std {
using std::experimental::coroutine_handle;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
}  // namespace std
#endif
#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace zonkball {

enum class WaitKind : std::uint8_t {
    Events,  // an explosion's pause: events are handled, then the clock is read again
    Answer,  // a Yes/No question
    Name,    // the high-score entry
};

struct Wait {
    WaitKind kind = WaitKind::Events;
    // Events: the clock's reading (seconds, as BoardHost::Timer reads it) at
    // which the pause is up at the latest; the host may end it sooner.
    double until = 0;
    // Answer: the question as the player reads it.
    const char* question = "";
    // A number of its own for every wait of the run: a wait that follows
    // another of the same kind is never taken for it.
    std::uint64_t serial = 0;
};

// The frames of the procedures come from a block made once per thread and
// are handed back in the order opposite to their making, so that a tick
// allocates nothing however many procedures it runs.
namespace frames {
void* allocate(std::size_t size);
void release(void* frame) noexcept;
}  // namespace frames

// A rule that may wait. It starts when it is awaited (or begun by Waits)
// and its caller goes on when it has ended.
class [[nodiscard]] Procedure {
public:
    struct promise_type {
        std::coroutine_handle<> caller = std::noop_coroutine();

        Procedure get_return_object() noexcept { return Procedure(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        // At its end the procedure hands over to its caller (nobody's, for
        // one begun by Waits: then the resume that ran it returns).
        auto final_suspend() noexcept {
            struct ToCaller {
                bool await_ready() const noexcept { return false; }
                std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> self) noexcept {
                    return self.promise().caller;
                }
                void await_resume() const noexcept {}
            };
            return ToCaller{};
        }
        void return_void() noexcept {}
        // The rules throw nothing; an exception here is a fault of the game.
        [[noreturn]] void unhandled_exception() noexcept;

        static void* operator new(std::size_t size) { return frames::allocate(size); }
        static void operator delete(void* frame) noexcept { frames::release(frame); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Procedure(Procedure&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
    Procedure& operator=(Procedure&&) = delete;
    ~Procedure() {
        if (handle_) handle_.destroy();
    }

    // Awaited: runs it; the awaiting rule goes on once it has ended.
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) noexcept {
        handle_.promise().caller = caller;
        return handle_;
    }
    void await_resume() const noexcept {}

private:
    friend class Waits;
    explicit Procedure(Handle handle) : handle_(handle) {}
    Handle handle_;
};

class Waits {
public:
    // Procedures begun and not yet ended are at most this many: each begins
    // inside the waits of those before it.
    static constexpr std::size_t MostOpen = 64;

    Waits() { open_.reserve(MostOpen); }
    Waits(const Waits&) = delete;
    Waits& operator=(const Waits&) = delete;
    ~Waits();

    // Runs `procedure` until it ends or waits; `tag` is the caller's name for
    // it. The tag when it ended at once, none when it waits.
    std::optional<int> begin(Procedure procedure, int tag);

    bool waiting() const { return !open_.empty(); }
    // How many procedures stand in their waits.
    std::size_t open() const { return open_.size(); }
    // The wait in front, the one to end first; only while waiting.
    const Wait& current() const { return open_.back().wait; }
    int currentTag() const { return open_.back().tag; }

    // Ends the wait in front (a question with `yes` as its answer): its
    // procedure goes on until it ends or waits again. The tag of the
    // procedure when it ended, none when it waits again.
    std::optional<int> resume(bool yes = false);

    // What a procedure awaits.
    class Suspension {
    public:
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<> rule) noexcept { waits_.stop(rule, wait_); }
        void await_resume() const noexcept {}

    protected:
        friend class Waits;
        Suspension(Waits& waits, Wait wait) : waits_(waits), wait_(wait) {}
        Waits& waits_;
        Wait wait_;
    };
    class Question : public Suspension {
    public:
        using Suspension::Suspension;
        bool await_resume() const noexcept { return waits_.answer_; }
    };
    // An explosion's pause, up at `until` at the latest.
    Suspension events(double until) { return Suspension(*this, Wait{WaitKind::Events, until, "", 0}); }
    // A Yes/No question: co_await gives true for Yes.
    Question question(const char* text) { return Question(*this, Wait{WaitKind::Answer, 0, text, 0}); }
    // The high-score entry: the name comes in before the wait is ended.
    Suspension name() { return Suspension(*this, Wait{WaitKind::Name, 0, "", 0}); }

private:
    struct Open {
        Procedure::Handle procedure;
        std::coroutine_handle<> rule;  // the rule that waits, in that procedure
        Wait wait;
        int tag = 0;
    };
    void stop(std::coroutine_handle<> rule, Wait wait);
    std::optional<int> endedOrWaits();

    std::vector<Open> open_;
    std::uint64_t serials_ = 0;
    bool answer_ = false;
};

}  // namespace zonkball
