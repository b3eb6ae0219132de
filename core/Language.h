// The language the game's texts are shown in. The game is written in French:
// its texts in the sources are the French game, byte for byte, and each other
// language is a translation embedded in the program (translations/*.ts).
#pragma once

#include <QString>
#include <QStringList>

namespace vx {

// The language the game is written in, always available.
inline constexpr const char* kSourceLanguage = "fr";

// The languages the game can be played in: French, then every language whose
// translation is embedded, by their two-letter codes ("fr", "en").
QStringList availableLanguages();

// The first of the desktop's languages, most preferred first, that the game
// speaks; French when it speaks none of them (the C locale included). Entries
// are spelt as QLocale::uiLanguages() gives them ("en-US", "fr", "C") or as
// locale names ("en_US", "fr_CA.UTF-8").
QString chooseLanguage(const QStringList& uiLanguages, const QStringList& available = availableLanguages());

// The language the desktop asks for: chooseLanguage(QLocale::system().uiLanguages()).
QString desktopLanguage();

// Every text made from now on is in that language; French shows the texts as
// written. Needs the application object, and comes before the first window is
// made. False if the language is not available (nothing changes then).
bool useLanguage(const QString& language);

// The language in use ("fr" until useLanguage says otherwise).
QString currentLanguage();

} // namespace vx
