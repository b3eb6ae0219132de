// A variable of a window (or of the shared state) that says when it really
// changes, as a control's properties do. Timers asleep on an idle tick wake on
// such a change, so a tick that only moves a counter is never taken for idle.
// It reads and writes as the plain value: `++Etape`, `Etape = 9`, `Etape == 4`;
// a Byte wraps as a byte does (the arithmetic is done in T).
#pragma once

#include "Runtime.h"

#include <array>
#include <cstddef>

namespace vx {

template <class T> class Var {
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
    Var& operator+=(T d) { return *this = T(value_ + d); }
    Var& operator-=(T d) { return *this = T(value_ - d); }
    Var& operator++() { return *this = T(value_ + 1); }
    Var& operator--() { return *this = T(value_ - 1); }
    T operator++(int) {
        const T old = value_;
        ++*this;
        return old;
    }
    T operator--(int) {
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
