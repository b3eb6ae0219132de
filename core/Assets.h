// Resource paths of the pictures several windows share.
#pragma once

#include <QString>

namespace vx {
enum class Objet;
}

namespace vx::assets {
inline const QString kWolfRight = QStringLiteral(":/assets/common/wolf_right.svg");
inline const QString kWolfLeft = QStringLiteral(":/assets/common/wolf_left.svg");
inline const QString kWolfHatRight = QStringLiteral(":/assets/common/wolf_hat_right.svg");
inline const QString kWolfHatLeft = QStringLiteral(":/assets/common/wolf_hat_left.svg");
inline const QString kWolfHead = QStringLiteral(":/assets/common/wolf_head.svg");
// The application's icon (the wolf's head on a round of forest green), as the
// desktop's menu shows it: the windows' icon.
inline const QString kAppIcon = QStringLiteral(":/assets/common/app_icon.svg");
inline const QString kWolfTopUp = QStringLiteral(":/assets/common/wolf_top_up.svg");
inline const QString kWolfTopDown = QStringLiteral(":/assets/common/wolf_top_down.svg");
inline const QString kWolfTopLeft = QStringLiteral(":/assets/common/wolf_top_left.svg");
inline const QString kWolfTopRight = QStringLiteral(":/assets/common/wolf_top_right.svg");
inline const QString kHat = QStringLiteral(":/assets/common/hat.svg");
inline const QString kHandOpen = QStringLiteral(":/assets/common/hand_open.svg");
inline const QString kHandPoint = QStringLiteral(":/assets/common/hand_point.svg");
inline const QString kHandGrab = QStringLiteral(":/assets/common/hand_grab.svg");
inline const QString kMapBadge = QStringLiteral(":/assets/common/map_badge.svg");
inline const QString kLighter = QStringLiteral(":/assets/boite/lighter.svg");
inline const QString kChainsaw = QStringLiteral(":/assets/boite/chainsaw.svg");
inline const QString kDynamite = QStringLiteral(":/assets/boite/dynamite.svg");
// The picture of an object, as the box and the scenes' own copies show it.
QString objectPicture(Objet o);
} // namespace vx::assets
