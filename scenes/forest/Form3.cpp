#include "Form3.h"

#include "Form2.h"
#include "core/Assets.h"
#include "scenes/WindowList.h"

namespace vx {

namespace {
// Where each cell of the frame stands (cell k takes tile k).
constexpr int kCelluleX[9] = {3720, 4680, 5640, 5640, 5640, 4680, 4680, 3735, 3720};
constexpr int kCelluleY[9] = {4560, 4560, 4560, 3600, 2640, 2640, 3600, 3600, 2640};
// Where each tile lies in the tray at the start, the same in every game.
constexpr int kTuileX[9] = {7200, 9120, 7200, 8160, 7200, 9120, 9120, 8160, 8160};
constexpr int kTuileY[9] = {3600, 3600, 4800, 4800, 2400, 2400, 4800, 2400, 3600};
} // namespace

std::unique_ptr<Image> Form3::cellule(int k) {
    auto img = std::make_unique<Image>(*this, "ImgBonne", kCelluleX[k], kCelluleY[k], 975, 945, k);
    img->bind({.MouseMove = [this, k](int, int) { ImgBonne_MouseMove(k); },
        .DragDrop = [this, k](Control& source) { ImgBonne_DragDrop(k, source); }});
    return img;
}

std::unique_ptr<Image> Form3::tuile(int k) {
    auto img = std::make_unique<Image>(*this, "ImgTuile", kTuileX[k], kTuileY[k], 975, 945, k);
    img->load(QStringLiteral(":/assets/form3/tile%1.svg").arg(k));
    img->bind({.MouseMove = [this, k](int, int) { ImgTuile_MouseMove(k); },
        .DragDrop = [this, k](Control& source) { ImgTuile_DragDrop(k, source); }});
    return img;
}

Form3::Form3(Game& game) : Scene(game, 3, tr("La pencarte"), 10995) {
    loadPicture(QStringLiteral(":/assets/form3/background.svg"));
    const Picture grab = game.assets().load(assets::kHandGrab);
    const Picture pointing = game.assets().load(assets::kHandPoint);

    CmdQuitter.setCaption(tr("QUITTER"));
    CmdQuitter.setBackColor(0x000080FF_bgr);
    CmdQuitter.setSkin(Skin::Plaque); // a painted button, as VÉRIFIER
    CmdQuitter.setFont({QStringLiteral("OzHandicraft BT"), 15.75, true});
    CmdQuitter.setCursor(pointing);
    for (int k = 0; k < 9; ++k) {
        ImgCase(k).hide();
        ImgCase(k).setCursor(grab);
    }
    EtiTexte.setBackColor(0x00FFFFFF_bgr);
    EtiTexte.setBorder(true);
    EtiTexte.setSkin(Skin::Card); // the verdict on a card pinned to the board
    EtiTexte.setAlignment(Align::Center);
    EtiTexte.setFont({QStringLiteral("Kabel Bk BT"), 15.75, false});
    EtiTexte.setReadAloud(true); // the sign's verdict, read aloud
    for (int k = 0; k < 9; ++k) {
        Image& cell = ImgBonne(k);
        cell.setDragMode(Image::DragMode::Manual);
        Image& tile = ImgTuile(k);
        tile.setDragMode(Image::DragMode::Automatic);
        tile.setCursor(grab);
    }
    EtiBouton.setTransparent(true);
    EtiBouton.setCursor(pointing);
    EtiBoutontexte.setTransparent(true);
    EtiBoutontexte.setCaption(tr("VÉRIFIER"));
    EtiBoutontexte.setAlignment(Align::Center);
    EtiBoutontexte.setFont({QStringLiteral("Lithograph"), 9.75, true});
    FmeCadre.setBorder(SysColor::WindowText, 4);
    FmeCadre.setFill(0x00E0E0E0_bgr);
}

Image& Form3::ImgCase(int k) {
    Image* cases[9] = {
        &ImgCase0, &ImgCase1, &ImgCase2, &ImgCase3, &ImgCase4, &ImgCase5, &ImgCase6, &ImgCase7, &ImgCase8};
    return *cases[k];
}

void Form3::Form_Load() {
    // Reference copies: the very pictures each tile starts with.
    for (int k = 0; k < 9; ++k)
        ImgCase(k).setPicture(ImgTuile(k).picture());
}

void Form3::survoler(int index) {
    EtiTexte.setCaption(QString()); // clears "CORRECT" or "INCORRECT"
    Survol = std::uint8_t(index);
}

void Form3::ImgTuile_MouseMove(int index) {
    survoler(index);
}
void Form3::ImgBonne_MouseMove(int index) {
    survoler(index);
}

void Form3::deposer(Image& cible, Control& source) {
    // Only the index is compared: the mouse last hovered the dragged image.
    if (source.Index() != Survol) return;
    // A tile goes only into an empty cell or an empty tray place.
    if (!cible.picture().isNull()) return;
    auto* src = dynamic_cast<Image*>(&source);
    if (!src) return;
    cible.setPicture(src->picture());
    src->setDragMode(Image::DragMode::Manual);
    src->setPicture(Picture());
    cible.setDragMode(Image::DragMode::Automatic);
}

void Form3::ImgTuile_DragDrop(int index, Control& source) {
    deposer(ImgTuile(index), source);
}
void Form3::ImgBonne_DragDrop(int index, Control& source) {
    deposer(ImgBonne(index), source);
}

void Form3::EtiBouton_Click() {
    for (int k : {1, 2, 3, 4, 5, 6, 7, 8, 0})
        if (ImgCase(k).picture() == ImgBonne(k).picture()) Juste[std::size_t(k)] = 1;
    for (std::uint8_t mark : Juste) {
        if (mark != 1) {
            EtiTexte.setCaption(tr("INCORRECT"));
            return;
        }
    }
    game().beep();
    EtiTexte.setCaption(tr("CORRECT"));
    // The map badge on the eleven scenes, and the solved sign at the entrance.
    for (Scene* s : game().slotScenes())
        s->mapBadge().show();
    game().window<Form2>().ImgPencarte.show();
}

void Form3::CmdQuitter_Click() {
    hide();
    game().window<Form2>().show();
}

} // namespace vx
