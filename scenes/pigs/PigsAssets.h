// The pictures the three pigs' scenes share: the forest path behind the three
// houses, and the three pigs, each facing right and left.
#pragma once

#include "toolkit/Types.h"

#include <QString>

namespace vx::assets {
inline const QString kPigsPath = QStringLiteral(":/assets/form10/background.svg");
inline const QString kCochon1Right = QStringLiteral(":/assets/form10/cochon1_right.svg");
inline const QString kCochon1Left = QStringLiteral(":/assets/form10/cochon1_left.svg");
inline const QString kCochon2Right = QStringLiteral(":/assets/form10/cochon2_right.svg");
inline const QString kCochon2Left = QStringLiteral(":/assets/form10/cochon2_left.svg");
inline const QString kCochon3Right = QStringLiteral(":/assets/form10/cochon3_right.svg");
inline const QString kCochon3Left = QStringLiteral(":/assets/form10/cochon3_left.svg");

// The pigs' taunts and their pointers are ringed in the pictures' cream
// (#f1ece0), so that they read over the dark roofs and the bricks.
constexpr BgrColor kCreme = 0x00E0ECF1_bgr;
} // namespace vx::assets
