/// Something to run later: a copyable value that does nothing once its target is gone.
#pragma once

#include <array>
#include <concepts>
#include <cstring>
#include <functional>
#include <type_traits>

#include "platform/base/handle.h"

class Action {
public:
    Action() = default;
    Action(std::nullptr_t) {}

    /// A free function. Equal to every action of the same function.
    Action(void (*function)()) : run(function) { SetOperation(function); }

    /// A member function of a target. Equal to every action of the same target and member. A target that is not
    /// Tracked must outlive the action.
    template <class T, class Member>
    requires std::is_member_function_pointer_v<Member> Action(T* object, Member member)
        : run([object, member] { (object->*member)(); }), target(object) {
        if constexpr (std::is_base_of_v<Tracked, T>) life = object->Life();
        SetOperation(member);
    }
    template <class T, class Member>
    requires std::is_member_function_pointer_v<Member> Action(const Handle<T>& object, Member member) {
        if (object) *this = Action(object.Get(), member);
    }

    /// A closure that runs only while `owner` lives, so it may capture the owner's `this`. Equal only to its copies.
    template <std::invocable Closure>
    Action(const Tracked* owner, Closure closure) : run(std::move(closure)), life(owner->Life()) {
        SetOperation(NextSerial());
    }

    /// A closure that captures nothing which can die (capture handles, not pointers). Equal only to its copies.
    template <class Closure>
    requires(!std::same_as<Closure, Action> && std::invocable<Closure&>) Action(Closure closure)
        : run(std::move(closure)) {
        SetOperation(NextSerial());
    }

    /// Safe on an empty action, and when the action is replaced or destroyed by what it runs.
    void operator()() const;
    /// Whether an action was set, be its target alive or not.
    explicit operator bool() const { return static_cast<bool>(run); }
    bool operator==(const Action& other) const {
        return target == other.target && life == other.life && operation == other.operation;
    }

private:
    static std::uint64_t NextSerial();

    template <class Operation>
    void SetOperation(Operation identity) {
        static_assert(sizeof identity <= sizeof operation);
        std::memcpy(operation.data(), &identity, sizeof identity);
    }

    std::function<void()> run;
    const void* target = nullptr;
    LifeId life;
    std::array<std::uint64_t, 2> operation{};
};
