/*
 * Turns scene colours into QColor: a system colour takes a fixed classic value picked by its low
 * byte, any other is unpacked from its blue-green-red bytes.
 */
#include "Types.h"

#include <algorithm>

namespace vx {

QColor toQColor(BgrColor colour) {
    const std::uint32_t c = colour.value();
    if (colour.isSystem()) {
        // Only the low byte picks the colour, so 0x8000000F gives 0x0F, button-face grey; numbers
        // not listed, ButtonText's 0x12 among them, fall to black.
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
    // Red is the low byte, so 0x000000FF gives QColor(255, 0, 0); the top byte is ignored.
    return QColor(int(c & 0xFFu), int((c >> 8) & 0xFFu), int((c >> 16) & 0xFFu));
}

BgrColor qbColor(int index) {
    // Clamping keeps the index in the table: qbColor(-3) is Black and qbColor(20) is White.
    return ConsoleColor::kAll[std::size_t(std::clamp(index, 0, 15))];
}

} // namespace vx
