// What reading aloud calls each place the keyboard's focus comes onto: the hot
// spots, the doors, the characters and the objects, in the game's own words
// where it has them. A label or a button that shows its own words (OBJETS,
// SOUFFLER, an option) is called by them and needs no name here.
#include "SpokenNames.h"

#include "scenes/forest/Form3.h"

#include <QCoreApplication>

namespace vx {

namespace {

QString nom(const char* text) {
    return QCoreApplication::translate("Noms", text);
}

// The route drawn on a tile of the sign, as the sighted player sees it: the
// edges of the tile it runs to from the centre. The first tile bears the red
// start. Tiles drawn alike are called alike.
QString routeOfTile(int k) {
    switch (k) {
    case 0:
        return QCoreApplication::translate("Noms", "départ rouge, chemin vers la droite");
    case 1:
        return QCoreApplication::translate("Noms", "chemin vers le bas, la droite et la gauche");
    case 2:
    case 6:
        return QCoreApplication::translate("Noms", "chemin vers la gauche et le haut");
    case 3:
    case 8:
        return QCoreApplication::translate("Noms", "chemin droit du haut vers le bas");
    case 4:
        return QCoreApplication::translate("Noms", "chemin vers le bas et la gauche");
    case 5:
        return QCoreApplication::translate("Noms", "chemin vers la droite et le bas");
    case 7:
        return QCoreApplication::translate("Noms", "chemin vers la droite et le haut");
    default:
        return {};
    }
}

// A place of the sign's frame or tray: its row and column, and the tile it
// holds (described by its drawing), or empty.
QString placeOfSign(Form3& sign, const Image& place, bool inFrame) {
    const int top = inFrame ? 2640 : 2400;
    const int left = inFrame ? 3720 : 7200;
    const int row = (place.Top() - top + 480) / 960 + 1;
    const int column = (place.Left() - left + 480) / 960 + 1;
    QString holds = QCoreApplication::translate("Noms", "vide");
    for (int k = 0; k < 9; ++k)
        if (!place.picture().isNull() && place.picture() == sign.ImgCase(k).picture()) holds = routeOfTile(k);
    return (inFrame ? QCoreApplication::translate("Noms", "Cadre, ligne %1, colonne %2 : %3") : QCoreApplication::translate("Noms", "Plateau, ligne %1, colonne %2 : %3"))
        .arg(row)
        .arg(column)
        .arg(holds);
}

} // namespace

QString spokenNameOf(const Control& c) {
    const QString& window = c.form().name();
    const QString& name = c.name();
    if (window == QLatin1String("Form3") && (name == QLatin1String("ImgTuile") || name == QLatin1String("ImgBonne")))
        return placeOfSign(static_cast<Form3&>(c.form()), static_cast<const Image&>(c),
            name == QLatin1String("ImgBonne"));

    struct Row {
        const char* window; // null: on every window
        const char* control;
        const char* text;
    };
    static const Row rows[] = {
        // On every scene.
        {nullptr, "ImgObjet", QT_TRANSLATE_NOOP("Noms", "Objet en main")},
        {nullptr, "ImgLoup", QT_TRANSLATE_NOOP("Noms", "Le loup")},
        // The wolf's house.
        {"Form1", "EtiPorte", QT_TRANSLATE_NOOP("Noms", "La porte de la maison")},
        {"Form1", "EtiTortue", QT_TRANSLATE_NOOP("Noms", "La tortue")},
        // The forest entrance.
        {"Form2", "ImgFleche", QT_TRANSLATE_NOOP("Noms", "Le chemin de la forêt")},
        {"Form2", "EtiPencarte", QT_TRANSLATE_NOOP("Noms", "La pencarte")},
        {"Form3", "EtiBouton", QT_TRANSLATE_NOOP("Noms", "VÉRIFIER")},
        // The forest.
        {"Form4", "EtiChapeau", QT_TRANSLATE_NOOP("Noms", "Le chapeau de lapin")},
        // Grandmother's house and bedrooms.
        {"Form5", "EtiBois", QT_TRANSLATE_NOOP("Noms", "Le tas de bois")},
        {"Form5", "ImgFleche", QT_TRANSLATE_NOOP("Noms", "Le chemin de la forêt")},
        {"Form5", "EtiPorte", QT_TRANSLATE_NOOP("Noms", "La porte de mère-grand")},
        {"Form6", "EtiBonnet", QT_TRANSLATE_NOOP("Noms", "Le bonnet")},
        {"Form6", "EtiPorte", QT_TRANSLATE_NOOP("Noms", "La porte du fond")},
        {"Form6", "EtiPorte2", QT_TRANSLATE_NOOP("Noms", "La porte de sortie")},
        {"Form6", "EtiChain", QT_TRANSLATE_NOOP("Noms", "La chain-saw")},
        {"Form7", "EtiTapis", QT_TRANSLATE_NOOP("Noms", "Le tapis")},
        {"Form7", "EtiChandail", QT_TRANSLATE_NOOP("Noms", "Le chandail")},
        {"Form7", "EtiPentalon", QT_TRANSLATE_NOOP("Noms", "L'armoire")},
        // The hare.
        {"Form8", "ImgLapin", QT_TRANSLATE_NOOP("Noms", "Le lièvre")},
        {"Form9", "ImgLapin", QT_TRANSLATE_NOOP("Noms", "Le lièvre")},
        // The pigs' houses.
        {"Form10", "EtiDynamite", QT_TRANSLATE_NOOP("Noms", "La dynamite")},
        {"Form10", "ImgCochon1", QT_TRANSLATE_NOOP("Noms", "Le premier cochon")},
        {"Form10", "EtiPorte", QT_TRANSLATE_NOOP("Noms", "La porte de la maison en paille")},
        {"Form11", "EtiAllumeur", QT_TRANSLATE_NOOP("Noms", "L'allumeur")},
        {"Form11", "ImgCochon2", QT_TRANSLATE_NOOP("Noms", "Le deuxième cochon")},
        {"Form11", "EtiPorte", QT_TRANSLATE_NOOP("Noms", "La porte de la maison en bois")},
        {"Form12", "EtiPorte", QT_TRANSLATE_NOOP("Noms", "La porte de la maison en briques")},
        {"Form12", "ImgDynamite", QT_TRANSLATE_NOOP("Noms", "La dynamite")},
        {"Form12", "ImgCochon3", QT_TRANSLATE_NOOP("Noms", "Le troisième cochon")},
        // The tortoise race.
        {"Form13", "ImgTortue", QT_TRANSLATE_NOOP("Noms", "La tortue")},
        // The front door.
        {"Form14", "Dfv1", QT_TRANSLATE_NOOP("Noms", "Première roue")},
        {"Form14", "Dfv2", QT_TRANSLATE_NOOP("Noms", "Deuxième roue")},
        {"Form14", "Dfv3", QT_TRANSLATE_NOOP("Noms", "Troisième roue")},
        {"Form14", "EtiPoignée", QT_TRANSLATE_NOOP("Noms", "La poignée")},
        // The object box.
        {"Boite", "ImgAllumeur", QT_TRANSLATE_NOOP("Noms", "L'allumeur")},
        {"Boite", "ImgChain", QT_TRANSLATE_NOOP("Noms", "La chain-saw")},
        {"Boite", "ImgDynamite", QT_TRANSLATE_NOOP("Noms", "La dynamite")},
        {"Boite", "ImgChapeau", QT_TRANSLATE_NOOP("Noms", "Le chapeau de lapin")},
        {"Boite", "EtiRien", QT_TRANSLATE_NOOP("Noms", "Main vide")},
    };
    for (const Row& r : rows)
        if (name == QString::fromUtf8(r.control) && (!r.window || window == QLatin1String(r.window)))
            return nom(r.text);
    return {};
}

} // namespace vx
