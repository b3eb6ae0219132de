// The game's own sources, for the tests that read them as text.
#pragma once

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QStringList>

namespace vx::sources {

// The files under `folders` of the tree that match `patterns`, sorted.
inline QStringList files(const QStringList& folders, const QStringList& patterns) {
    QStringList found;
    for (const QString& folder : folders) {
        QDirIterator it(QStringLiteral(VORAXIADE_SOURCE_DIR "/") + folder, patterns, QDir::Files,
            QDirIterator::Subdirectories);
        while (it.hasNext())
            found << it.next();
    }
    found.sort();
    return found;
}

inline QString read(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

} // namespace vx::sources
