// Units, colours and key codes shared by the whole game.
#pragma once

#include <QColor>
#include <array>
#include <compare>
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

// A colour as the scenes write it, &H00BBGGRR& (blue, green, red: 0x000000FF is
// red), or a system colour &H800000nn&. A type of its own, so that no plain
// number passes for a colour: a scene writes `0x00C0FFFF_bgr` (or
// `BgrColor{0x00C0FFFF}`), a named console or system colour, or qbColor(n).
class BgrColor {
public:
    constexpr explicit BgrColor(std::uint32_t bgr) : bgr_(bgr) {}
    // The value as written, &H00BBGGRR& or &H800000nn&.
    constexpr std::uint32_t value() const { return bgr_; }
    constexpr bool isSystem() const { return (bgr_ & 0x80000000u) != 0; }
    friend constexpr bool operator==(BgrColor, BgrColor) = default;
    friend constexpr auto operator<=>(BgrColor, BgrColor) = default;

private:
    std::uint32_t bgr_;
};

// `0x00C0FFFF_bgr`: a colour written as the window tables give it. Anything
// that is neither 0x00BBGGRR nor a system colour does not build.
consteval BgrColor operator""_bgr(unsigned long long bgr) {
    if (bgr > 0x00FFFFFFu && (bgr < 0x80000000u || bgr > 0x800000FFu))
        throw "not a colour: 0x00BBGGRR or 0x800000nn";
    return BgrColor(std::uint32_t(bgr));
}

// The desktop's colours, by their number; they are drawn with the classic
// defaults whatever the player's theme (see toQColor).
namespace SysColor {
constexpr BgrColor WindowBackground = 0x80000005_bgr;
constexpr BgrColor WindowFrame = 0x80000006_bgr;
constexpr BgrColor MenuText = 0x80000007_bgr;
constexpr BgrColor WindowText = 0x80000008_bgr;
constexpr BgrColor TitleText = 0x80000009_bgr;
constexpr BgrColor Highlight = 0x8000000D_bgr;
constexpr BgrColor HighlightText = 0x8000000E_bgr;
constexpr BgrColor ButtonFace = 0x8000000F_bgr;
constexpr BgrColor ButtonText = 0x80000012_bgr;
} // namespace SysColor

// The 16 classic console colours, in their order (qbColor(n) is the n-th).
namespace ConsoleColor {
constexpr BgrColor Black = 0x00000000_bgr;
constexpr BgrColor Blue = 0x00800000_bgr;
constexpr BgrColor Green = 0x00008000_bgr;
constexpr BgrColor Cyan = 0x00808000_bgr;
constexpr BgrColor Red = 0x00000080_bgr;
constexpr BgrColor Magenta = 0x00800080_bgr;
constexpr BgrColor Brown = 0x00008080_bgr;
constexpr BgrColor LightGray = 0x00C0C0C0_bgr;
constexpr BgrColor Gray = 0x00808080_bgr;
constexpr BgrColor LightBlue = 0x00FF0000_bgr;
constexpr BgrColor LightGreen = 0x0000FF00_bgr;
constexpr BgrColor LightCyan = 0x00FFFF00_bgr;
constexpr BgrColor LightRed = 0x000000FF_bgr;
constexpr BgrColor LightMagenta = 0x00FF00FF_bgr;
constexpr BgrColor Yellow = 0x0000FFFF_bgr;
constexpr BgrColor White = 0x00FFFFFF_bgr;
inline constexpr std::array<BgrColor, 16> kAll = {Black, Blue, Green, Cyan, Red, Magenta, Brown, LightGray,
    Gray, LightBlue, LightGreen, LightCyan, LightRed, LightMagenta, Yellow, White};
} // namespace ConsoleColor

// Turns a scene colour into a real one; system colours take fixed classic defaults
// so the game looks the same whatever desktop theme the player runs.
QColor toQColor(BgrColor c);

// The console colour of that number, 0 to 15 (anything else is clamped into range).
BgrColor qbColor(int index);

namespace Key {
constexpr int Tab = 9;
constexpr int Return = 13;
constexpr int Escape = 27;
constexpr int ShiftTab = 0x109; // Tab with Shift held: a code of the game's own
constexpr int I = 73;           // where am I: said aloud
constexpr int N = 78;           // the keyboard's focus to the next place, as Tab
constexpr int R = 82;           // the last text said, said again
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
