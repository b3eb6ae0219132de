// Texts: the leading number of a text, and the game's fonts.
#pragma once

#include "Control.h"

#include <QFont>
#include <QString>

namespace vx {

// The number a text starts with: blanks, a sign, digits and one decimal point;
// anything else ends it. 0 when there is none. Never fails on any input; the
// result is always finite.
double leadingNumber(const QString& text);

// The font a scene names, through the game's free stand-ins embedded in the
// binary (registered the first time they are asked for). Sizes are points at
// 96 dpi, set in pixels so that the screen's dpi setting does not change them.
QFont gameFont(const FontSpec& spec);
// The family registered for a scene's font name (empty if it has none).
QString fontFamilyFor(const QString& sceneName);
// Every font name the game's texts use.
QStringList gameFontNames();

} // namespace vx
