// A variable of a window (or of the shared state) that says when it really
// changes, as a control's properties do. Timers asleep on an idle tick wake on
// such a change, so a tick that only moves a counter is never taken for idle.
// It reads and writes as the plain value: `--Secondes`, `Secondes = 40`, `Secondes == 0`;
// a Byte wraps as a byte does (the arithmetic is done in T).
// A state is a Var of its own scoped enum: it is assigned, compared and
// switched on by its names only (`Phase = Souffle`, `case Arrivee:`), and
// offers no arithmetic: a state has a next step by name, not by adding one.
#pragma once

#include "Runtime.h"

#include <array>
#include <cstddef>
#include <type_traits>

namespace vx {

// A state's number as the game stores it, and the state of a stored number:
// the one crossing between a named state and a plain number, for the places
// that hold or read states as numbers (the test bench setting the shared
// variables, say). A scene never needs either: it writes the names.
template <class E>
requires std::is_enum_v<E>
constexpr std::underlying_type_t<E> stateNumber(E state) {
    return static_cast<std::underlying_type_t<E>>(state);
}
template <class E>
requires std::is_enum_v<E>
constexpr E stateFromNumber(std::underlying_type_t<E> number) {
    return static_cast<E>(number);
}

template <class T> class Var {
    static constexpr bool kCounts = !std::is_enum_v<T>; // a number, not a state

public:
    explicit Var(Runtime& runtime, T initial = T{}) : runtime_(runtime), value_(initial) {}
    Var(const Var&) = delete;

    operator T() const { return value_; }
    T value() const { return value_; }

    Var& operator=(T v) {
        if (!(value_ == v)) {
            value_ = v;
            runtime_.stateChanged();
        }
        return *this;
    }
    Var& operator=(const Var& o) { return *this = o.value_; }
    Var& operator+=(T d) requires kCounts { return *this = T(value_ + d); }
    Var& operator-=(T d) requires kCounts { return *this = T(value_ - d); }
    Var& operator++() requires kCounts { return *this = T(value_ + 1); }
    Var& operator--() requires kCounts { return *this = T(value_ - 1); }
    T operator++(int) requires kCounts {
        const T old = value_;
        ++*this;
        return old;
    }
    T operator--(int) requires kCounts {
        const T old = value_;
        --*this;
        return old;
    }

private:
    Runtime& runtime_;
    T value_;
};

// A fixed array of such variables (a window's table of marks, say).
template <class T, std::size_t N> class VarArray {
public:
    explicit VarArray(Runtime& runtime) : runtime_(runtime) { values_.fill(T{}); }
    VarArray(const VarArray&) = delete;

    class Ref {
    public:
        operator T() const { return owner_.values_.at(i_); }
        Ref& operator=(T v) {
            T& slot = owner_.values_.at(i_);
            if (!(slot == v)) {
                slot = v;
                owner_.runtime_.stateChanged();
            }
            return *this;
        }

    private:
        friend class VarArray;
        Ref(VarArray& owner, std::size_t i) : owner_(owner), i_(i) {}
        VarArray& owner_;
        std::size_t i_;
    };

    Ref operator[](std::size_t i) { return Ref(*this, i); }
    T operator[](std::size_t i) const { return values_.at(i); }
    const std::array<T, N>& values() const { return values_; }
    auto begin() const { return values_.begin(); }
    auto end() const { return values_.end(); }
    static constexpr std::size_t size() { return N; }

private:
    Runtime& runtime_;
    std::array<T, N> values_;
};

} // namespace vx
