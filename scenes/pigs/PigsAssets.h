// The pictures the three pigs' scenes share: the forest path behind the three
// houses, and the three pigs, each facing right and left.
#pragma once

#include <QString>

namespace vx::assets {
inline const QString kPigsPath = QStringLiteral(":/assets/form10/background.svg");
inline const QString kCochon1Right = QStringLiteral(":/assets/form10/cochon1_right.svg");
inline const QString kCochon1Left = QStringLiteral(":/assets/form10/cochon1_left.svg");
inline const QString kCochon2Right = QStringLiteral(":/assets/form10/cochon2_right.svg");
inline const QString kCochon2Left = QStringLiteral(":/assets/form10/cochon2_left.svg");
inline const QString kCochon3Right = QStringLiteral(":/assets/form10/cochon3_right.svg");
inline const QString kCochon3Left = QStringLiteral(":/assets/form10/cochon3_left.svg");
} // namespace vx::assets
