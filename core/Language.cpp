/*
 * Holds the language in use and the one translator installed for it, shared by every call.
 * availableLanguages reads the embedded .qm files, chooseLanguage matches the desktop's entries
 * against them, and useLanguage swaps the translator.
 */
#include "Language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

namespace vx {

namespace {

// Where the build embeds each compiled translation: voraxiade_<code>.qm.
const QString kTranslations = QStringLiteral(":/translations");

QString current = QString::fromLatin1(kSourceLanguage);
// QPointer goes null if the application object deletes the translator first.
QPointer<QTranslator> installed; // owned by the application object

// "en-US", "en_US.UTF-8", "en-Latn-US", "EN" → "en"; "C", "POSIX" → "c", "posix".
QString languageOf(const QString& entry) {
    qsizetype end = 0;
    while (end < entry.size() && entry.at(end).isLetter())
        ++end;
    return entry.left(end).toLower();
}

} // namespace

QStringList availableLanguages() {
    QStringList languages{QString::fromLatin1(kSourceLanguage)};
    const QStringList files =
        QDir(kTranslations).entryList({QStringLiteral("voraxiade_*.qm")}, QDir::Files, QDir::Name);
    for (const QString& file : files) {
        // "voraxiade_en.qm" has 15 characters: mid(10, 2) gives "en".
        const QString code = file.mid(10, file.size() - 13); // between "voraxiade_" and ".qm"
        if (!languages.contains(code)) languages << code;
    }
    return languages;
}

QString chooseLanguage(const QStringList& uiLanguages, const QStringList& available) {
    for (const QString& entry : uiLanguages) {
        const QString language = languageOf(entry);
        // The desktop's order decides: with "de-DE", "en-US" and French and English available,
        // "de" is passed over and "en" returned.
        if (available.contains(language)) return language;
    }
    return QString::fromLatin1(kSourceLanguage);
}

QString desktopLanguage() {
    return chooseLanguage(QLocale::system().uiLanguages());
}

bool useLanguage(const QString& language) {
    if (!availableLanguages().contains(language)) return false;
    // The old translator goes before the new one loads, so on a failed load the texts fall back to
    // French and false is returned.
    if (installed) {
        QCoreApplication::removeTranslator(installed);
        delete installed;
    }
    current = language;
    if (language == QLatin1String(kSourceLanguage)) return true;
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(QStringLiteral("voraxiade_") + language, kTranslations) ||
        !QCoreApplication::installTranslator(translator)) {
        delete translator;
        current = QString::fromLatin1(kSourceLanguage);
        return false;
    }
    installed = translator;
    return true;
}

QString currentLanguage() {
    return current;
}

} // namespace vx
