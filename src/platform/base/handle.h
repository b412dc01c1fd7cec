/// Checked references to things that can be destroyed while others still refer to them.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <vector>

/// Names one life of one tracked object. The default names none.
class LifeId {
public:
    LifeId() = default;
    bool IsAlive() const { return slot != 0 && generations[slot] == generation; }
    /// True for the default, false for an object that has died.
    bool IsNone() const { return slot == 0; }
    bool operator==(const LifeId&) const = default;

private:
    friend class Tracked;
    LifeId(std::uint32_t slot, std::uint32_t generation) : slot(slot), generation(generation) {}

    static inline std::uint32_t* generations = nullptr;
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;
};

/// Base of everything that a Handle, Action or subscription can refer to. Main thread only.
class Tracked {
public:
    Tracked();
    virtual ~Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    LifeId Life() const { return life; }

private:
    LifeId life;
};

/// Reports the use of an empty handle and aborts.
[[noreturn]] void FailOnEmptyHandle();

/// A pointer that reads as null once its target is gone. It converts to and from `T*`, and `T` may be incomplete
/// wherever the handle is only stored, copied or tested.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : target(target), life(target ? target->Life() : LifeId()) {}
    template <class Derived>
    requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>) Handle(const Handle<Derived>& other)
        : Handle(static_cast<T*>(other.Get())) {}

    T* Get() const { return life.IsAlive() ? target : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!life.IsAlive()) FailOnEmptyHandle();
        return *target;
    }

private:
    T* target = nullptr;
    LifeId life;
};
