#include "Types.h"

#include <algorithm>
#include <array>

namespace vx {

QColor toQColor(BgrColor c) {
    if (c & 0x80000000u) {
        switch (c & 0xFFu) {
        case 0x05:
            return QColor(255, 255, 255); // window background
        case 0x06:
            return QColor(0, 0, 0); // window frame
        case 0x07:
            return QColor(0, 0, 0); // menu text
        case 0x08:
            return QColor(0, 0, 0); // window text
        case 0x09:
            return QColor(255, 255, 255); // title-bar text
        case 0x0D:
            return QColor(0, 0, 0x80); // highlight
        case 0x0E:
            return QColor(255, 255, 255); // highlight text
        case 0x0F:
            return QColor(0xC0, 0xC0, 0xC0); // button face
        default:
            return QColor(0, 0, 0);
        }
    }
    return QColor(int(c & 0xFFu), int((c >> 8) & 0xFFu), int((c >> 16) & 0xFFu));
}

BgrColor qbColor(int index) {
    static constexpr std::array<BgrColor, 16> table = {
        0x000000,
        0x800000,
        0x008000,
        0x808000,
        0x000080,
        0x800080,
        0x008080,
        0xC0C0C0,
        0x808080,
        0xFF0000,
        0x00FF00,
        0xFFFF00,
        0x0000FF,
        0xFF00FF,
        0x00FFFF,
        0xFFFFFF,
    };
    return table[std::size_t(std::clamp(index, 0, 15))];
}

} // namespace vx
