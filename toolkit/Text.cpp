#include "Text.h"

#include <QFontDatabase>
#include <QHash>
#include <QResource>
#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

namespace vx {

double leadingNumber(const QString& text) {
    std::string digits;
    int i = 0;
    const int n = int(text.size());
    while (i < n && (text[i] == u' ' || text[i] == u'\t'))
        ++i;
    if (i < n && (text[i] == u'-' || text[i] == u'+')) digits += char(text[i++].unicode());
    bool any = false, point = false;
    for (; i < n; ++i) {
        const QChar c = text[i];
        if (c >= u'0' && c <= u'9') {
            // Beyond the precision of a double more digits change nothing but the
            // magnitude; keep them all so the magnitude stays right.
            digits += char(c.unicode());
            any = true;
        } else if (c == u'.' && !point) {
            digits += '.';
            point = true;
        } else {
            break;
        }
    }
    if (!any) return 0.0;
    // Read without any locale: the decimal point is a point on every desktop,
    // a French one included (where the C library's own reading stops at it).
    const char* first = digits.c_str();
    const char* last = first + digits.size();
    if (*first == '+') ++first;
    double v = 0.0;
    const std::from_chars_result read = std::from_chars(first, last, v, std::chars_format::fixed);
    if (read.ec == std::errc::result_out_of_range) {
        // Beyond a double: too large, or so small that it is nothing.
        const char* dot = std::find(first, last, '.');
        const bool large = std::any_of(first, dot, [](char c) { return c >= '1' && c <= '9'; });
        if (!large) return 0.0;
        return *first == '-' ? -DBL_MAX : DBL_MAX;
    }
    if (!std::isfinite(v)) return v < 0 ? -DBL_MAX : DBL_MAX;
    return v;
}

namespace {

struct FontEntry {
    const char* sceneName;
    const char* regular; // resource of the regular face
    const char* bold;    // resource of the bold face, or null
    int weight;          // QFont weight asked for
    int stretch;         // 100 = normal
    int scale; // the stand-in's size, in percent of the size asked: it fills what the named font filled
};

// The fonts the scenes name are not free; these free look-alikes stand in.
constexpr FontEntry kFonts[] = {
    {"Tempus Sans ITC", ":/fonts/AveriaSansGWF-Bold.ttf", nullptr, QFont::Bold, 93, 95},
    {"Matisse ITC", ":/fonts/CherryBomb-Regular.otf", nullptr, QFont::Normal, 75, 100},
    {"Impact", ":/fonts/Inter-Black.otf", nullptr, QFont::Black, 75, 100},
    {"Arial Black", ":/fonts/Inter-Black.otf", nullptr, QFont::Black, 100, 100},
    {"Arial", ":/fonts/LiberationSans-Regular.ttf", ":/fonts/LiberationSans-Bold.ttf", QFont::Normal, 100,
        100},
    {"Abadi MT Condensed", ":/fonts/PTS55F.ttf", ":/fonts/PTS75F.ttf", QFont::Normal, 82, 100},
    {"AvantGarde Bk BT", ":/fonts/texgyreadventor-regular.otf", ":/fonts/texgyreadventor-bold.otf",
        QFont::Normal, 100, 100},
    {"AvantGarde Md BT", ":/fonts/texgyreadventor-regular.otf", ":/fonts/texgyreadventor-bold.otf",
        QFont::Normal, 100, 100},
    {"DomCasual BT", ":/fonts/LeckerliOne-Regular.ttf", nullptr, QFont::Normal, 100, 100},
    {"Kabel Bk BT", ":/fonts/LeagueSpartan-Regular.otf", ":/fonts/LeagueSpartan-Bold.otf", QFont::Normal, 100,
        100},
    {"OzHandicraft BT", ":/fonts/ComicNeue-Bold.otf", nullptr, QFont::Bold, 100, 100},
    {"Lithograph", ":/fonts/Klaudia.ttf", ":/fonts/Klaudia-Bold.ttf", QFont::Normal, 100, 100},
    {"BernhardFashion BT", ":/fonts/Quicksand-Light.ttf", nullptr, QFont::Light, 100, 100},
};

const FontEntry* entryFor(const QString& name) {
    for (const FontEntry& e : kFonts)
        if (name.compare(QLatin1String(e.sceneName), Qt::CaseInsensitive) == 0) return &e;
    return nullptr;
}

// Registers a font file once; returns its family.
QString registerFont(const char* path) {
    static QHash<QString, QString> families;
    const QString key = QString::fromLatin1(path);
    auto it = families.constFind(key);
    if (it != families.constEnd()) return *it;
    QString family;
    // The font's bytes lie in the program as they are (fonts are stored
    // uncompressed): handed over where they lie, they are read there, by the
    // font database and by every face drawn with it, rather than copied once
    // for the database and again for each face.
    const QResource resource(key);
    const int id = resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression
                       ? QFontDatabase::addApplicationFontFromData(QByteArray::fromRawData(
                             reinterpret_cast<const char*>(resource.data()), qsizetype(resource.size())))
                       : QFontDatabase::addApplicationFont(key);
    if (id >= 0) {
        const QStringList list = QFontDatabase::applicationFontFamilies(id);
        if (!list.isEmpty()) family = list.front();
    }
    families.insert(key, family);
    return family;
}

} // namespace

QString fontFamilyFor(const QString& sceneName) {
    const FontEntry* e = entryFor(sceneName);
    if (!e) return {};
    return registerFont(e->regular);
}

QStringList gameFontNames() {
    QStringList names;
    for (const FontEntry& e : kFonts)
        names << QString::fromLatin1(e.sceneName);
    return names;
}

QFont gameFont(const FontSpec& spec) {
    QFont f;
    const FontEntry* e = entryFor(spec.name);
    if (e) {
        QString family = registerFont(e->regular);
        if (spec.bold && e->bold) registerFont(e->bold);
        f.setFamily(family);
        f.setWeight(spec.bold && e->weight < QFont::Bold ? QFont::Bold : QFont::Weight(e->weight));
        if (e->stretch != 100) f.setStretch(e->stretch);
    } else {
        f.setFamily(fontFamilyFor(QStringLiteral("Arial")));
        f.setBold(spec.bold);
    }
    // Points at 96 dpi, as pixels, at the stand-in's own scale.
    const double scale = e ? e->scale / 100.0 : 1.0;
    f.setPixelSize(std::max(1, int(std::lround(spec.points * 96.0 / 72.0 * scale))));
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

} // namespace vx
