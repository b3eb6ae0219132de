// What the scenes say of their trials while the game reads aloud: a
// countdown at the steps a player can pace himself by, never every second.
#pragma once

#include "toolkit/Runtime.h"

#include <QCoreApplication>
#include <QString>

namespace vx::cues {

// The seconds left at which a running countdown is said.
constexpr bool countdownStep(int seconds) {
    return seconds == 30 || seconds == 20 || seconds == 10 || seconds == 5;
}

inline QString secondsLeft(int seconds) {
    return seconds == 1 ? QCoreApplication::translate("Indices", "1 seconde")
                        : QCoreApplication::translate("Indices", "%1 secondes").arg(seconds);
}

// Said as the countdown comes to show `seconds`, when that is one of its steps.
inline void sayCountdown(Runtime& runtime, int seconds) {
    if (countdownStep(seconds)) runtime.sayAloud(secondsLeft(seconds));
}

} // namespace vx::cues
