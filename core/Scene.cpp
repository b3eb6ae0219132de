/*
 * Builds what every scene shares: each furniture control, as it is constructed, records itself in
 * the scene's pointers or counts, and checkFurniture, which Game::window calls once the scene is
 * made, stops the program when a piece is missing or a set is incomplete. The accessors stop with
 * a message rather than hand back a missing piece. The hands serve twice: setHand turns a hot
 * spot's cursor to one of them, and withinReach reads that cursor back to tell whether a control
 * is in reach, which whereabouts uses to describe the scene aloud.
 */
#include "Scene.h"

#include "Assets.h"
#include "Furniture.h"
#include "objectbox/ObjectSlot.h"

#include <QCoreApplication>
#include <QtGlobal>
#include <algorithm>

namespace vx {

// A scene is named Form plus its number (13 gives Form13), which Game::window compares with its
// row; every scene has the same height, only the width varies.
Scene::Scene(Game& game, int number, QString caption, int widthTwips)
    : GameWindow(game, QStringLiteral("Form%1").arg(number), std::move(caption), widthTwips, 8235),
      number_(number) {
    setCursor(Cursor::custom(game.assets().load(assets::kHandOpen)));
}

void Scene::Form_Activate() {
    // Each activation checks the lives, so a scene that comes up after the last life is lost ends
    // the game.
    game().VerifierVie();
}

void Scene::checkFurniture() const {
    const auto missing = [this](const char* what) {
        qFatal("%s: %s is missing from its table", qPrintable(name()), what);
    };
    if (!livesLabel_) missing("the lives count EtiVie");
    if (!head_) missing("the wolf's head ImgTete");
    // strokes_ counts the BadgeStroke constructors, so one stroke or three both stop here.
    if (strokes_ != 2) missing("a stroke of the lives badge");
    if (bool(hand1_) != bool(hand2_)) missing("one of the hands ImgMain1, ImgMain2");
    // The four slot pieces come all or none: a scene declaring ImgObjet, EtiBoite and EtiObjets
    // without ImgMap counts 3 and stops.
    const int slotPieces = bool(slotImage_) + bool(slotFrame_) + bool(objetsLabel_) + bool(mapBadge_);
    if (slotPieces != 0 && slotPieces != 4)
        missing("a piece of the object slot (ImgObjet, EtiBoite, EtiObjets, ImgMap)");
}

Label& Scene::livesLabel() const {
    // Without the label, checkFurniture names the missing piece and stops, so the dereference
    // below is not reached.
    if (!livesLabel_) checkFurniture();
    return *livesLabel_;
}

Image& Scene::slotImage() const {
    if (!slotImage_) qFatal("%s has no object slot", qPrintable(name()));
    return *slotImage_;
}

Label& Scene::slotFrame() const {
    if (!slotFrame_) qFatal("%s has no object slot", qPrintable(name()));
    return *slotFrame_;
}

Image& Scene::mapBadge() const {
    if (!mapBadge_) qFatal("%s has no map badge", qPrintable(name()));
    return *mapBadge_;
}

void Scene::setHand(Control& spot, bool inReach) {
    // In reach takes hand2_, the pointing or grasping hand; out of reach takes the open hand.
    const Image* hand = inReach ? hand2_ : hand1_;
    if (!hand)
        qFatal("%s: a hot spot asks for a hand, and ImgMain1, ImgMain2 are missing", qPrintable(name()));
    spot.setCursor(hand->picture());
}

void Scene::stepWolf(Image& loup, const Image& facing, int dx) {
    // The facing picture is set before the move; a negative dx moves the wolf left.
    loup.setPicture(facing.picture());
    loup.setLeft(loup.Left() + dx);
}

void Scene::EtiObjets_Click() {
    objectslot::EtiObjets_Click(*this);
}
void Scene::ImgObjet_Click() {
    objectslot::ImgObjet_Click(*this);
}

QString assets::objectPicture(Objet o) {
    switch (o) {
    case Objet::Allumeur:
        return kLighter;
    case Objet::Chain:
        return kChainsaw;
    case Objet::Chapeau:
        return kHat;
    case Objet::Dynamite:
        return kDynamite;
    }
    // An Objet matching none of the cases reaches this stop.
    qFatal("no such object");
}

// --- furniture ---------------------------------------------------------------

LivesLabel::LivesLabel(Scene& scene) : Label(scene, "EtiVie", 1320, 120, 495, 615) {
    // The label records itself in its scene; checkFurniture, run once the scene is fully made,
    // looks for this pointer.
    scene.livesLabel_ = this;
    setTransparent(true);
    setAlignment(Align::Center);
    setForeColor(0x0000FFFF_bgr);
    setFont({QStringLiteral("Tempus Sans ITC"), 26.25, true});
    setOutline(0x0020242B_bgr); // the warm dark ink of the pictures' outlines
}

BadgeStroke::BadgeStroke(Scene& scene, QString name, Direction d)
    : Line(scene, std::move(name), 1320, d == Rising ? 600 : 360, 1080, d == Rising ? 360 : 600, 3,
          SysColor::WindowText) {
    // Only counted, not kept: checkFurniture wants exactly two.
    ++scene.strokes_;
}

WolfHead::WolfHead(Scene& scene) : Image(scene, "ImgTete", 240, 240, 705, 555) {
    scene.head_ = this;
    load(assets::kWolfHead);
}

Hand::Hand(Scene& scene, QString name, int left, int top, Kind kind)
    : Image(scene, std::move(name), left, top, 480, 480) {
    (kind == Open ? scene.hand1_ : scene.hand2_) = this;
    hide();
    load(kind == Open ? assets::kHandOpen : kind == Pointing ? assets::kHandPoint : assets::kHandGrab);
}

SlotImage::SlotImage(Scene& scene, int left, int top)
    : Image(scene, "ImgObjet", left, top, 735, 735, {.Click = [&scene] { scene.ImgObjet_Click(); }}) {
    // The slot's pieces register like the other furniture; their mouse ranks above 0 also keep
    // them out of the landmarks whereabouts names.
    scene.slotImage_ = this;
    setMouseRank(2); // reachable whatever a scene's hot spot covers
    setCursor(scene.game().assets().load(assets::kHandGrab));
}

SlotFrame::SlotFrame(Scene& scene, int left) : Label(scene, "EtiBoite", left, 6960, 735, 735) {
    scene.slotFrame_ = this;
    // Part of the slot to the player, under the object and "OBJETS" (whose top
    // row it overlaps).
    setMouseRank(1);
    setBackColor(kSlotIdle);
    setBorder(true);
    setCursor(scene.game().assets().load(assets::kHandGrab));
}

ObjetsLabel::ObjetsLabel(Scene& scene, int left)
    : Label(scene, "EtiObjets", left, 7680, 735, 375, {.Click = [&scene] { scene.EtiObjets_Click(); }}) {
    scene.objetsLabel_ = this;
    setMouseRank(2); // reachable whatever a scene's hot spot covers
    setCaption(QCoreApplication::translate("Scene", "OBJETS"));
    setBackColor(0x00000000_bgr);
    setForeColor(SysColor::HighlightText);
    setBorder(true);
    setAlignment(Align::Center);
    setFont({QStringLiteral("Matisse ITC"), 12, false});
    setCursor(scene.game().assets().load(assets::kHandPoint));
}

MapBadge::MapBadge(Scene& scene, int left) : Image(scene, "ImgMap", left, 7320, 675, 675) {
    scene.mapBadge_ = this;
    hide();
    load(assets::kMapBadge);
}

OwnObject::OwnObject(
    Scene& scene, QString name, Objet objet, int left, int top, int width, int height, Events events)
    : Image(scene, std::move(name), left, top, width, height, std::move(events)) {
    // The copy is filed under the object's enumerator value; a second copy of the same object
    // replaces the first.
    scene.ownCopies_[std::size_t(objet)] = this;
    hide();
    load(assets::objectPicture(objet));
}

SpeechBubble::SpeechBubble(
    Shape& FmeBulle, Shape& FmeBulle2, Shape& FmeBulle3, Shape& FmeBulle4, Label& EtiTexte)
    : FmeBulle_(FmeBulle), FmeBulle2_(FmeBulle2), FmeBulle3_(FmeBulle3), FmeBulle4_(FmeBulle4),
      EtiTexte_(EtiTexte) {
    // The four ovals start filled, outlined and hidden, ready for grow() to show them.
    for (Shape* s : {&FmeBulle, &FmeBulle2, &FmeBulle3, &FmeBulle4}) {
        s->setFill(0x00FFFFFF_bgr);
        s->setBorder(SysColor::WindowText, 1);
        s->hide();
    }
    EtiTexte.setTransparent(true);
    EtiTexte.setAlignment(Align::Center);
    EtiTexte.hide();
    EtiTexte.setReadAloud(true); // what the speaker says, read aloud as it shows
}

void SpeechBubble::close() {
    // Hidden in the order grow() showed them, then the text.
    FmeBulle4_.hide();
    FmeBulle3_.hide();
    FmeBulle2_.hide();
    FmeBulle_.hide();
    EtiTexte_.hide();
}

PulsingArrow::PulsingArrow(Form& window, Image& arrow, std::array<Image*, 5> frames, const QString& asset)
    : arrow_(arrow), frames_(frames) {
    // Only addresses are compared: a control not made yet must not be touched,
    // not even converted to its base (an image is a control and nothing else).
    const std::vector<Control*>& made = window.controls();
    const auto isMade = [&made](const Image* image) {
        return std::any_of(made.begin(), made.end(), [image](const Control* c) {
            return static_cast<const void*>(c) == static_cast<const void*>(image);
        });
    };
    // The arrow and all five frames must already be among the window's controls, since their
    // pictures are loaded just below.
    if (!isMade(&arrow) || !std::all_of(frames.begin(), frames.end(), isMade))
        qFatal("%s: the pulsing arrow is declared before its pictures", qPrintable(window.name()));
    for (int k = 0; k < 5; ++k) {
        // Frame k+1 loads the asset with %1 replaced by k+1, so the five frames hold pictures 1 to
        // 5.
        frames_[std::size_t(k)]->load(asset.arg(k + 1));
        frames_[std::size_t(k)]->hide();
    }
    arrow.load(asset.arg(1)); // its own picture, like frame 1
    arrow.hide();
}

} // namespace vx

namespace vx {

std::optional<bool> Scene::withinReach(Control& c) {
    // A scene without both hands cannot tell reach: the answer is unknown.
    if (!hand1_ || !hand2_) return std::nullopt;
    // During a wait no handler runs: the hand stays as it was last turned.
    if (c.MouseMove && !runtime().waiting()) {
        // The scene's own MouseMove runs at the point a click would land, relative to the control,
        // so it turns the cursor as a real move would; the cursor is then read back.
        if (const std::optional<QPoint> at = clickPoint({&c, 0}))
            c.MouseMove(at->x() - c.absLeft(), at->y() - c.absTop());
    }
    // hand2_'s picture means in reach, hand1_'s out of reach; any other cursor leaves it unknown.
    if (c.cursor() == Cursor::custom(hand2_->picture())) return true;
    if (c.cursor() == Cursor::custom(hand1_->picture())) return false;
    return std::nullopt;
}

QStringList Scene::whereabouts() {
    QStringList out{Caption()};
    const std::vector<FocusStop> stops = focusStops();
    const Control* wolf = find(QStringLiteral("ImgLoup"));
    if (wolf && wolf->shownInWindow()) {
        // The wolf's centre picks a third of the client width: at 12000 wide, 3999 is left, 4000
        // to 7999 the middle, 8000 and beyond the right.
        const int centre = wolf->absLeft() + wolf->Width() / 2;
        out << (centre < clientWidth() / 3       ? QCoreApplication::translate("Lecture", "Le loup est à gauche.")
                   : centre < 2 * clientWidth() / 3 ? QCoreApplication::translate("Lecture", "Le loup est au milieu.")
                                                    : QCoreApplication::translate("Lecture", "Le loup est à droite."));
        // What lies nearest him along the road: the slot and OBJETS, always
        // at hand, and the wolf himself are no landmarks.
        const Control* nearest = nullptr;
        int best = 0;
        for (const FocusStop& s : stops) {
            const Control* c = s.control;
            if (c == wolf || c->mouseRank() > 0 || s.part != 0) continue;
            const int distance = std::abs(c->absLeft() + c->Width() / 2 - centre);
            // Strict less-than keeps the first of equally near controls, in focusStops order.
            if (!nearest || distance < best) {
                nearest = c;
                best = distance;
            }
        }
        if (nearest)
            out << QCoreApplication::translate("Lecture", "Près de lui : %1.").arg(spokenName({const_cast<Control*>(nearest), 0}));
    }
    QStringList reach;
    for (const FocusStop& s : stops)
        if (s.part == 0 && withinReach(*s.control).value_or(false)) reach << spokenName(s);
    out << (reach.isEmpty() ? QCoreApplication::translate("Lecture", "Rien à sa portée.")
                            : QCoreApplication::translate("Lecture", "À sa portée : %1.").arg(reach.join(QStringLiteral(", "))));
    out << QCoreApplication::translate("Lecture", "Vies : %1.").arg(int(game().Module1.Vie));
    // The scene's own state comes last.
    out << spokenState();
    return out;
}

} // namespace vx
