// Units, colours and key codes shared by the whole game.
#pragma once

#include <QColor>
#include <cstdint>

namespace vx {

// Positions and sizes are kept in twips, as the scenes are laid out in them.
constexpr int kTwipsPerPixel = 15;
constexpr int toPx(int twips) {
    return twips / kTwipsPerPixel;
}
constexpr int toTwips(int px) {
    return px * kTwipsPerPixel;
}

// A colour as the scenes write it: 0x00BBGGRR, or a system colour 0x800000nn.
using BgrColor = std::uint32_t;

namespace SysColor {
constexpr BgrColor WindowFrame = 0x80000006u;
constexpr BgrColor MenuText = 0x80000007u;
constexpr BgrColor WindowText = 0x80000008u;
constexpr BgrColor TitleText = 0x80000009u;
constexpr BgrColor Highlight = 0x8000000Du;
constexpr BgrColor HighlightText = 0x8000000Eu;
constexpr BgrColor ButtonFace = 0x8000000Fu;
} // namespace SysColor

// Turns a scene colour into a real one; system colours take fixed classic defaults
// so the game looks the same whatever desktop theme the player runs.
QColor toQColor(BgrColor c);

// The 16 classic console colours, 0 to 15 (anything else is clamped into range).
BgrColor qbColor(int index);

namespace Key {
constexpr int Space = 32;
constexpr int Left = 37;
constexpr int Up = 38;
constexpr int Right = 39;
constexpr int Down = 40;
constexpr int Pause = 19; // the keyboard's Pause key
constexpr int P = 80;
constexpr int V = 86; // reading aloud, on or off
} // namespace Key

// Message box styles and answers.
namespace MsgStyle {
constexpr int OkOnly = 0;
constexpr int YesNo = 4;
constexpr int Critical = 16;
constexpr int Question = 32;
constexpr int Exclamation = 48;
constexpr int Information = 64;
} // namespace MsgStyle

namespace MsgResult {
constexpr int Ok = 1;
constexpr int Yes = 6;
constexpr int No = 7;
} // namespace MsgResult

} // namespace vx
