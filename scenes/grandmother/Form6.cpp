/*
 * Bedroom one of grandmother's house plays its story as a state machine on Module1.Etape, driven
 * by MinAnimation's ticks. The wolf walks in and answers grandmother's questions, and the curtain
 * falls on her. Then comes a 25-second hunt for bonnet, sweater and trousers across this room and
 * Form7, the curtain again, Little Red Riding Hood's rhyme, and her chain-saw left on the floor.
 * MinTempsbulles grows the speech bubble, then MinQuestions or MinQuestion2 show each line from
 * the two tables, and repondre checks the chosen option with Vérifier or Vérifier2. A wrong answer
 * or a run-out countdown takes a life and puts the wolf outside in Form5. The countdown lives in
 * Module1.Decompte and in each room's EtatDecompte, handed across by the door to Form7.
 */
#include "Form6.h"

#include "Decompte.h"
#include "Form5.h"
#include "Form7.h"
#include "core/Assets.h"
#include "core/Story.h"
#include "scenes/WindowList.h"

namespace vx {

namespace {
// Grandmother's questions and the wolf's possible answers, by Question.
template <class Etape> struct Ligne {
    Etape question;
    const char* texte;
    // Captions for Opt1, Opt2 and Opt3 in that order, as parler places them; Vérifier and
    // Vérifier2 judge answers by these positions.
    const char* reponses[3];
};
// Which reply is right is not stored here: Vérifier decides by option number, e.g. Opt2 for
// QuiEsTu and any option for TonNom.
constexpr Ligne<Form6::QuestionDeMereGrand> kInterrogatoire[] = {
    {Form6::QuiEsTu, QT_TRANSLATE_NOOP("Form6", "Qui es-tu?"),
        {QT_TRANSLATE_NOOP("Form6", "La mort"), QT_TRANSLATE_NOOP("Form6", "Le chaperon rouge"),
            QT_TRANSLATE_NOOP("Form6", "Zabulontrix")}},
    {Form6::TonNom, QT_TRANSLATE_NOOP("Form6", "Qu'elle est ton nom déjà?"),
        {QT_TRANSLATE_NOOP("Form6", "Zélinda"), QT_TRANSLATE_NOOP("Form6", "Pralinette"),
            QT_TRANSLATE_NOOP("Form6", "Octavine")}},
    {Form6::PourquoiIci, QT_TRANSLATE_NOOP("Form6", "Pourquoi es-tu ici?"),
        {QT_TRANSLATE_NOOP("Form6", "Pour jouer avec vous"), QT_TRANSLATE_NOOP("Form6", "Pour vous manger!"),
            QT_TRANSLATE_NOOP("Form6", "Pour vous donner du pain")}},
    {Form6::Pourquoi, QT_TRANSLATE_NOOP("Form6", "Pourquoi?"),
        {QT_TRANSLATE_NOOP("Form6", "Parce que..."), QT_TRANSLATE_NOOP("Form6", "Parce que j'ai faim"),
            QT_TRANSLATE_NOOP("Form6", "A cause que je n'ai pas manger depuis 2 mois...")}},
};
// Little Red Riding Hood's rhyme and the wolf's possible replies, by Question2.
constexpr Ligne<Form6::LigneDeComptine> kComptine[] = {
    {Form6::GrandNez, QT_TRANSLATE_NOOP("Form6", "Comme vous avez un grand nez, mère-grand!"),
        {QT_TRANSLATE_NOOP("Form6", "C'est pour mieux respirer, mon enfant!"),
            QT_TRANSLATE_NOOP("Form6", "C'est pour mieux me fouiller dedans, mon enfant!"),
            QT_TRANSLATE_NOOP("Form6", "C'est pour mieux te sentir, mon enfant!")}},
    {Form6::GrandsYeux, QT_TRANSLATE_NOOP("Form6", "Comme vous avez des grand yeux, mère-grand!"),
        {QT_TRANSLATE_NOOP("Form6", "C'est pour mieux te voir, mon enfant!"),
            QT_TRANSLATE_NOOP("Form6", "C'est pour mieux t'observer, mon enfant!"),
            QT_TRANSLATE_NOOP("Form6", "C'est pour mieux t'éviter, mon enfant!")}},
    {Form6::GrandesOreilles, QT_TRANSLATE_NOOP("Form6", "Comme vous avez des grandes oreilles, mère-grand!"),
        {QT_TRANSLATE_NOOP("Form6", "C'est pour mieux t'entendre, mon enfant!"),
            QT_TRANSLATE_NOOP("Form6", "C'est pour mieux t'écouter chialer, mon enfant!"),
            QT_TRANSLATE_NOOP("Form6", "C'est pour mieux te MANGER!")}},
    {Form6::GrandesDents, QT_TRANSLATE_NOOP("Form6", "Comme vous avez de grandes dents, mère-grand!"),
        {QT_TRANSLATE_NOOP("Form6", "C'est pour mieux te MANGER!"),
            QT_TRANSLATE_NOOP("Form6", "C'est pour mieux MASTIQUER!"),
            QT_TRANSLATE_NOOP("Form6", "C'est pour mieux te PARLER!")}},
};
} // namespace

Form6::Form6(Game& game) : Scene(game, 6, tr("Chambre #1 de mère-grand"), 10995) {
    loadPicture(QStringLiteral(":/assets/form6/background.svg"));
    // The three answer options stay hidden until MinTempsbulles has grown the bubble.
    for (OptionButton* o : {&Opt3, &Opt2, &Opt1}) {
        o->setFont({QStringLiteral("Arial"), 14.25, false});
        o->hide();
    }
    Opt3.setBackColor(SysColor::TitleText);
    Opt2.setBackColor(SysColor::HighlightText);
    Opt1.setBackColor(SysColor::HighlightText);
    const Picture saisir = game.assets().load(assets::kHandGrab);
    EtiChain.setTransparent(true);
    // The chain-saw and bonnet spots take no clicks until the story enables them: the bonnet at
    // DebutChasse, the chain-saw in ChainSawAuSol.
    EtiChain.setEnabled(false);
    EtiChain.setCursor(saisir);
    EtiBonnet.setTransparent(true);
    EtiBonnet.setEnabled(false);
    EtiBonnet.setCursor(saisir);
    FmeRectangle.setFill(0x00000000_bgr);
    FmeRectangle.setBorder(0x00000000_bgr, 1);
    // FmeRectangle is the curtain: curtainCloses shows and grows it, and the story steps shrink
    // and hide it.
    FmeRectangle.hide();
    EtiPorte.setTransparent(true);
    EtiPorte.setEnabled(false);
    EtiPorte.setCursor(ImgMain2.picture());
    EtiDécompte.setForeColor(0x0000FFFF_bgr);
    EtiDécompte.setFont({QStringLiteral("Abadi MT Condensed"), 36, false});
    EtiDécompte.setAlignment(Align::Center);
    EtiDécompte.setTransparent(true);
    EtiDécompte.setOutline(0x0020242B_bgr); // readable over the wall and the wardrobe, as the lives count
    // Shown only while a hunt counts down, from DebutChasse until the clothes are all found or the
    // time runs out.
    EtiDécompte.hide();
    ImgLoupdroit.load(assets::kWolfRight);
    ImgLoupdroit.hide();
    ImgLoupgauche.load(assets::kWolfLeft);
    ImgLoupgauche.hide();
    EtiTexte.setFont({QStringLiteral("Impact"), 15.75, false});
    EtiTemps.setForeColor(0x0000FF00_bgr);
    EtiTemps.setFont({QStringLiteral("Arial"), 11.25, true});
    EtiTemps.setAlignment(Align::Center);
    EtiTemps.setTransparent(true);
    ImgMeregrand.load(QStringLiteral(":/assets/form6/grandmother.svg"));
    ImgLouplit.load(QStringLiteral(":/assets/form6/wolf_in_bed.svg"));
    ImgLouplit.hide();
    ImgRouge.load(QStringLiteral(":/assets/form6/red_riding_hood.svg"));
    ImgRouge.hide();
    EtiPorte2.setTransparent(true);
    EtiPorte2.setEnabled(false);
    EtiPorte2.setCursor(ImgMain2.picture());
    ImgLoup.load(assets::kWolfRight); // its own picture, like the one facing right
    ImgChain.setStretch(true);
    ImgChain.load(assets::kChainsaw);
    ImgChain.hide();
    ImgBonnet.load(QStringLiteral(":/assets/form6/bonnet.svg"));
}

// Every load starts the story from the wolf's entrance; Form5's door does the same on a first
// visit.
void Form6::Form_Load() {
    game().Module1.Etape = histoire::LoupEntre;
}

// --- The story --------------------------------------------------------------

bool Form6::curtainCloses() {
    // Grows 400 high and 540 wide per call and is true once past 9000 by 11000. From the 45 by 45
    // that ChaperonEntendu leaves, the width passes after 21 calls, but the height only after 23,
    // at 9245.
    FmeRectangle.show();
    FmeRectangle.setHeight(FmeRectangle.Height() + 400);
    FmeRectangle.setWidth(FmeRectangle.Width() + 540);
    return FmeRectangle.Height() > 9000 && FmeRectangle.Width() > 11000;
}

void Form6::MinAnimation_Timer() {
    EtiTemps.setCaption(game().timeLong());
    Var<histoire::Etape>& etape = game().Module1.Etape;
    // Each state reads Etape as the one before left it: several can act in one tick.
    if (etape == histoire::LoupEntre) { // the wolf walks in
        // From the 840 that Form5's door sets, at 100 a tick he passes 4200 after 34 ticks, at
        // 4240.
        ImgLoup.setLeft(ImgLoup.Left() + 100);
        if (ImgLoup.Left() > 4200) etape = histoire::MereGrandParle;
    }
    if (etape == histoire::MereGrandParle) { // grandmother speaks
        // Interrogatoire matches no step here, so the animation only updates the clock until
        // MinQuestions_Timer sets VersMereGrand.
        MinTempsbulles.start();
        etape = histoire::Interrogatoire;
    }
    if (etape == histoire::VersMereGrand) { // the wolf walks up to her
        Bulle.close();
        // From 4240 at 150 a tick he passes 7800 after 24 more ticks, at 7840.
        ImgLoup.setLeft(ImgLoup.Left() + 150);
        if (ImgLoup.Left() > 7800) etape = histoire::RideauMereGrand;
    }
    // The && stops at a false left side, so the curtain grows only while this step is current,
    // once per tick.
    if (etape == histoire::RideauMereGrand && curtainCloses()) etape = histoire::LitVide;
    if (etape == histoire::LitVide) { // the curtain opens on an empty bedside
        FmeRectangle.setHeight(FmeRectangle.Height() - 500);
        ImgMeregrand.hide();
        // Shrinks 500 a tick until under 400, with grandmother already gone as it opens.
        if (FmeRectangle.Height() < 400) etape = histoire::ChaperonEntendu;
    }
    if (etape == histoire::ChaperonEntendu) { // he hears her coming
        FmeRectangle.setWidth(45);
        FmeRectangle.setHeight(45);
        FmeBulle.show();
        FmeBulle2.show();
        FmeBulle3.show();
        FmeBulle4.show();
        EtiTexte.show();
        FmeBulle4.move(7980, 4440);
        FmeBulle2.move(7530, 3495);
        FmeBulle3.move(7725, 4070);
        EtiTexte.setCaption(tr("Oh mon dieu! J'entend le chaperon rouge arriver, il me faut "
                               "trouver un bonnet, un chandail et un "
                               "pantalon, pour ressembler à sa mère-grand."));
        // The wolf's thought stays up through the pause; only then does the bubble close and the
        // hunt start in the same tick.
        game().pause(8);
        Bulle.close();
        etape = histoire::DebutChasse;
    }
    if (etape == histoire::DebutChasse) { // the clothes hunt
        // A new hunt is a fresh one in both rooms: a countdown that ran out as the
        // wolf changed rooms must not kill him a second into this one.
        EtatDecompte = chasse::Compte;
        game().window<Form7>().EtatDecompte = chasse::Compte;
        MinDécompte.start();
        // Traced through secondeDeChasse: ticks 1 to 25 show 24 down to 0, tick 26 marks Ecoule,
        // and tick 27 kills the wolf.
        game().Module1.Decompte = 25;
        EtiDécompte.show();
        EtiDécompte.setCaption(QStringLiteral("25"));
        EtiBonnet.setEnabled(true);
        etape = histoire::Chasse;
    }
    // Habille comes from EtiBonnet_Click once all three clothes are found; Chasse matches no step,
    // so until then the animation waits.
    if (etape == histoire::Habille && curtainCloses()) etape = histoire::LoupAuLit;
    if (etape == histoire::LoupAuLit) { // the wolf in bed, and her at the door
        ImgRouge.show();
        EtiPorte.setEnabled(false);
        ImgLoup.hide();
        ImgLouplit.show();
        // From the 9245 this curtain reaches from 45, each tick takes 500 until it reads 245,
        // below 501. That tick returns, so hiding the curtain and her entrance begin on the next
        // tick.
        if (FmeRectangle.Height() < 501) {
            etape = histoire::RideauOte;
            return;
        }
        FmeRectangle.setHeight(FmeRectangle.Height() - 500);
    }
    if (etape == histoire::RideauOte) {
        FmeRectangle.hide();
        etape = histoire::ChaperonEntre;
    }
    if (etape == histoire::ChaperonEntre) { // she walks in
        ImgRouge.setLeft(ImgRouge.Left() + 100);
        if (ImgRouge.Left() > 4200) etape = histoire::ChaperonParle;
    }
    if (etape == histoire::ChaperonParle) MinTempsbulles.start(); // the rhyme; a running timer keeps its beat
    if (etape == histoire::VersLeLit) {                           // she walks to the bed
        Bulle.close();
        ImgRouge.setLeft(ImgRouge.Left() + 150);
        if (ImgRouge.Left() > 7800) etape = histoire::RideauChaperon;
    }
    // Her curtain starts from the 245 left above, with the width still past 11000, so it closes
    // after 22 calls, at 9045.
    if (etape == histoire::RideauChaperon && curtainCloses()) etape = histoire::ChainSawAuSol;
    if (etape == histoire::ChainSawAuSol) { // she is eaten; her chain-saw stays on the floor
        FmeRectangle.setHeight(FmeRectangle.Height() - 500);
        ImgRouge.hide();
        ImgChain.show();
        EtiChain.setEnabled(true);
        // He is placed at 8500, facing left and past the chain-saw's reach; keys move him again
        // once the story is HistoireFinie.
        ImgLoup.setLeft(8500);
        ImgLoup.show();
        ImgLoup.setPicture(ImgLoupgauche.picture());
        ImgLouplit.hide();
        // From 9045 it takes 18 shrinks to reach 45, under 500.
        if (FmeRectangle.Height() < 500) etape = histoire::DernierRideau;
    }
    if (etape == histoire::DernierRideau) {
        FmeRectangle.hide();
        game().window<Form7>().FmeRectangle.hide();
        // With Termine, secondeDeChasse returns false on every tick, so this room's timer has
        // nothing more to count.
        EtatDecompte = chasse::Termine;
        etape = histoire::HistoireFinie;
    }
}

void Form6::MinDécompte_Timer() {
    Module1State& m = game().Module1;
    Form7& chambre2 = game().window<Form7>();
    // Only the death's tick gets past this; the rest resets the hunt and the house so the wolf can
    // try again from outside.
    if (!chasse::secondeDeChasse(game(), EtatDecompte, EtiDécompte, MinDécompte, chambre2.MinDécompte))
        return;
    Question = QuiEsTu;
    EtatDecompte = chasse::Compte;
    EtiPorte.setEnabled(false);
    ImgLoup.setPicture(ImgLoupdroit.picture());
    ImgMeregrand.show();
    ImgBonnet.show();
    EtiBonnet.setEnabled(false); // the bonnet waits for the next hunt
    // Bedroom two's clothes go back in place too, since one hunt spans both rooms.
    chambre2.ImgTapis.show();
    chambre2.ImgChandail.show();
    chambre2.ImgPentalon.show();
    chambre2.EtiTapis.show();
    EtiDécompte.hide();
    remettreLaQueue();
    // Clothes already found are forgotten, so EtiBonnet_Click's count starts from none on the next
    // hunt.
    m.VetBonnet = 0;
    m.VetChandail = 0;
    m.VetPentalon = 0;
    game().window<Form5>().show(); // in front of the door, where he went in
    hide();
}

void Form6::remettreLaQueue() {
    // Puts the three tail pieces back at these places after ChaperonEntendu or her rhyme moved
    // them; each death that ends the hunt or the rhyme calls it.
    FmeBulle2.move(7905, 3675);
    FmeBulle3.move(8760, 4080);
    FmeBulle4.move(9480, 4080);
}

// --- The hunt, the doors, the chain-saw ---------------------------------------

void Form6::EtiBonnet_Click() {
    Module1State& m = game().Module1;
    ImgBonnet.hide();
    m.VetBonnet = 1;
    EtiBonnet.setEnabled(false);
    // The box names what is still missing; when the bonnet is the last of the three, the hunt ends
    // here.
    if (m.VetChandail == 0 && m.VetPentalon == 0) {
        game().msgBox(
            tr("Il ne vous manque que le pentalon et le chandail."), MsgStyle::OkOnly, tr("BRAVO!!"));
    } else if (m.VetChandail == 0) {
        game().msgBox(tr("Il ne vous manque que le chandail."), MsgStyle::OkOnly, tr("BRAVO!!"));
    } else if (m.VetPentalon == 0) {
        game().msgBox(tr("Il ne vous manque que le pentalon."), MsgStyle::OkOnly, tr("BRAVO!!"));
    } else {
        Form7& chambre2 = game().window<Form7>();
        // A hunt won in this room stops the count in both rooms, along with bedroom two's display
        // and its clothes timer.
        MinDécompte.stop();
        chambre2.MinDécompte.stop();
        game().msgBox(tr("Vous avez trouvé tous les vêtements."), MsgStyle::OkOnly, tr("BRAVO!!"));
        chambre2.EtiDécompte.hide();
        chambre2.MinVêtements.stop();
        EtiDécompte.hide();
        // Habille lets MinAnimation_Timer close the curtain on the dressed wolf.
        m.Etape = histoire::Habille;
    }
}

bool Form6::chainAPortee() const {
    // Within reach strictly between 6000 and 8000; from the 8500 where ChainSawAuSol leaves him,
    // six steps of 100 bring him to 7900.
    return ImgLoup.Left() > 6000 && ImgLoup.Left() < 8000;
}

void Form6::EtiChain_Click() {
    if (!chainAPortee()) return;
    game().Module1.ObjChain = 1;
    ImgChain.hide();
}

void Form6::EtiChain_MouseMove() {
    // The hand shows only where a click would take the chain-saw.
    setHand(EtiChain, chainAPortee());
}

void Form6::EtiPorte_Click() {
    Form7& chambre2 = game().window<Form7>();
    // He enters bedroom two at its left edge, -1080, facing right, with its sweater spot disabled.
    chambre2.ImgLoup.setPicture(ImgLoupdroit.picture());
    chambre2.ImgLoup.setLeft(-1080);
    chambre2.EtiChandail.setEnabled(false);
    EtiDécompte.setCaption(QString::number(game().Module1.Decompte));
    if (chambre2.ImgTapis.Visible() || chambre2.ImgChandail.Visible() || chambre2.ImgPentalon.Visible())
        chambre2.MinVêtements.start();
    // The countdown follows the wolf: Form7's timer starts only if this one was running, then this
    // one stops, so only the room he is in ticks, and both displays show Module1.Decompte.
    if (MinDécompte.Enabled()) {
        chambre2.EtiDécompte.show();
        chambre2.EtiDécompte.setCaption(QString::number(game().Module1.Decompte));
        chambre2.MinDécompte.start();
    }
    MinDécompte.stop();
    chambre2.show();
    hide();
}

void Form6::EtiPorte2_Click() {
    Form5& dehors = game().window<Form5>();
    // DejaVisite makes Form5's door skip its question and no longer restart the story from
    // LoupEntre.
    game().Module1.DejaVisite = 1;
    dehors.MinFleche.start();
    dehors.show();
    hide();
}

void Form6::Form_KeyDown(int keyCode) {
    const histoire::Etape etape = game().Module1.Etape;
    if (etape != histoire::Chasse && etape != histoire::HistoireFinie) return; // the story holds the wolf
    const int left = ImgLoup.Left();
    const bool devantLaPorte = left > 2970 && left < 4110;
    if (keyCode == Key::Right && left < 9400) {
        EtiPorte.setEnabled(devantLaPorte);
        stepWolf(ImgLoup, ImgLoupdroit, 100);
    } else if (keyCode == Key::Left && left > 900) {
        EtiPorte.setEnabled(devantLaPorte);
        const bool faceAuMur = ImgLoup.picture() == ImgLoupgauche.picture();
        // The way out needs left strictly between 900 and 1100, the wolf already facing left
        // before this step, and the hunt over. At 1000 facing left, a Left key enables it; at 900
        // or less, Left keys are ignored and leave it as it was.
        EtiPorte2.setEnabled(left > 900 && left < 1100 && faceAuMur && etape != histoire::Chasse);
        stepWolf(ImgLoup, ImgLoupgauche, -100);
    }
}

// --- The conversations ------------------------------------------------------

void Form6::MinTempsbulles_Timer() {
    const bool chaperon = game().Module1.Etape == histoire::ChaperonParle;
    // The text sits at 600 inside the bubble; each conversation's last line moves it to 1080.
    EtiTexte.setTop(600);
    if (chaperon) {
        // Her bubble: the tail on her side, and smaller words for the rhyme.
        FmeBulle2.move(6900, 3735);
        FmeBulle3.move(6360, 4305);
        FmeBulle4.move(5835, 4635);
        EtiTexte.setFontSize(10);
        taillesDesReponses(12);
    }
    // Until grow returns true the tick ends here, with the options still hidden.
    if (!Bulle.grow(EtapeBulles, MinTempsbulles)) return;
    EtiTexte.show();
    for (OptionButton* o : {&Opt1, &Opt2, &Opt3}) {
        o->show();
        o->setValue(false);
    }
    // Setting Comptine keeps MinAnimation_Timer's ChaperonParle step from restarting this timer
    // every tick.
    if (chaperon) {
        MinQuestion2.start();
        game().Module1.Etape = histoire::Comptine;
    } else {
        MinQuestions.start();
    }
}

void Form6::parler(const QString& texte, const QString& r1, const QString& r2, const QString& r3) {
    EtiTexte.setCaption(texte);
    Opt1.setCaption(r1);
    Opt2.setCaption(r2);
    Opt3.setCaption(r3);
}

void Form6::MinQuestions_Timer() {
    // QuestionsPassees matches no table line, so the tick that ends the questions shows nothing
    // new.
    for (const auto& l : kInterrogatoire)
        if (Question == l.question)
            parler(tr(l.texte), tr(l.reponses[0]), tr(l.reponses[1]), tr(l.reponses[2]));
    if (Question != QuestionsPassees) return;
    MinQuestions.stop();
    // Reset so the questions start from the first one when the story is played again.
    Question = QuiEsTu;
    EtiTexte.setTop(1080);
    EtiTexte.setCaption(tr("Oh! Que tu fais pitié... tu peux me manger..."));
    game().pause(4);
    game().Module1.Etape = histoire::VersMereGrand;
}

void Form6::MinQuestion2_Timer() {
    for (const auto& l : kComptine)
        if (Question2 == l.question)
            parler(tr(l.texte), tr(l.reponses[0]), tr(l.reponses[1]), tr(l.reponses[2]));
    if (Question2 != ComptinePassee) return;
    MinQuestion2.stop();
    Question2 = GrandNez;
    EtiTexte.setTop(1080);
    EtiTexte.setFontSize(14);
    EtiTexte.setCaption(tr("Bon, tu la connais bien l'histoire.  Tu peux me manger."));
    game().pause(4);
    game().Module1.Etape = histoire::VersLeLit;
}

void Form6::repondre() {
    game().beep();
    // Etape decides which conversation a click answers; it is Comptine only after her bubble has
    // grown.
    if (game().Module1.Etape == histoire::Comptine)
        Vérifier2();
    else
        Vérifier();
}

void Form6::taillesDesReponses(double points) {
    for (OptionButton* o : {&Opt1, &Opt2, &Opt3}) {
        // Each option's own font is copied so only its size changes.
        FontSpec f = o->font();
        f.points = points;
        o->setFont(f);
    }
}

void Form6::Faux() {
    Opt1.setValue(false);
    Opt2.setValue(false);
    Opt3.setValue(false);
}

void Form6::Tadam() {
    Opt1.hide();
    Opt2.hide();
    Opt3.hide();
    // Clearing the options here also makes every later test in Vérifier and Vérifier2 fail after a
    // wrong answer.
    Faux();
    game().pause(4);
}

void Form6::mauvaiseReponse(const QString& replique) {
    MinQuestions.stop();
    EtiTexte.setCaption(replique);
    Tadam();
    game().perdreUneVie(tr("La mère-grand vous a mis dehors de sa demeure."), tr("Vous êtes mort..."));
    Tadam2();
}

// The rest of a wrong answer, the life taken with its box: the wolf outside.
void Form6::Tadam2() {
    Bulle.close();
    // Back to the first question for the next visit.
    Question = QuiEsTu;
    game().window<Form5>().show();
    hide();
}

// Tried from the last question down, one cell at a time: a right answer moves
// Question past every test still to come, so one click answers one question.
void Form6::Vérifier() {
    // E.g. Pourquoi with Opt1: Tadam clears the options and Tadam2 sets QuiEsTu, so the QuiEsTu
    // tests below find no option chosen.
    if (Question == Pourquoi && Opt1.Value())
        mauvaiseReponse(tr("J'ai besoin d'une raison... sinon... Alors SORTEZ!"));
    if (Question == Pourquoi && Opt2.Value())
        mauvaiseReponse(tr("J'aimerais avoir une meilleure raison que ceci... SORTEZ!!"));
    if (Question == Pourquoi && Opt3.Value()) {
        Opt1.hide();
        Opt2.hide();
        Opt3.hide();
        Question = QuestionsPassees;
    }
    if (Question == PourquoiIci && Opt1.Value())
        mauvaiseReponse(tr("Je n'ai même plus l'usage de mes jambes.  SORTEZ!"));
    if (Question == PourquoiIci && Opt2.Value()) Question = Pourquoi;
    if (Question == PourquoiIci && Opt3.Value())
        mauvaiseReponse(tr("J'en ai le garde-manger plein.  SORTEZ!"));
    // Any of the three names passes.
    if (Question == TonNom && Opt1.Value()) Question = PourquoiIci;
    if (Question == TonNom && Opt2.Value()) Question = PourquoiIci;
    if (Question == TonNom && Opt3.Value()) Question = PourquoiIci;
    if (Question == QuiEsTu && Opt1.Value())
        mauvaiseReponse(
            tr("Mon contrat a été renouvelé avec vous... vous devez revenir que dans 1 an... SORTEZ!"));
    if (Question == QuiEsTu && Opt2.Value()) Question = TonNom;
    if (Question == QuiEsTu && Opt3.Value())
        mauvaiseReponse(
            tr("Je l'ai connu personnellement...et vous ne lui ressemblez pas du tout.  SORTEZ D'ICI!"));
    // Also run after a right answer, so the next question opens with no option chosen.
    Faux();
}

void Form6::Vérifier2() {
    // Tested in the same order as Vérifier, last line first. The right replies are Opt3 for the
    // nose and Opt1 for the eyes, ears and teeth; Tadam3 clears the options, so no later test
    // fires.
    if (Question2 == GrandesDents && Opt3.Value()) Tadam3();
    if (Question2 == GrandesDents && Opt2.Value()) Tadam3();
    if (Question2 == GrandesDents && Opt1.Value()) {
        Opt1.hide();
        Opt2.hide();
        Opt3.hide();
        Question2 = ComptinePassee;
    }
    if (Question2 == GrandesOreilles && Opt2.Value()) Tadam3();
    if (Question2 == GrandesOreilles && Opt1.Value()) Question2 = GrandesDents;
    if (Question2 == GrandesOreilles && Opt3.Value()) Tadam3();
    if (Question2 == GrandsYeux && Opt1.Value()) Question2 = GrandesOreilles;
    if (Question2 == GrandsYeux && Opt2.Value()) Tadam3();
    if (Question2 == GrandsYeux && Opt3.Value()) Tadam3();
    if (Question2 == GrandNez && Opt1.Value()) Tadam3();
    if (Question2 == GrandNez && Opt3.Value()) Question2 = GrandsYeux;
    if (Question2 == GrandNez && Opt2.Value()) Tadam3();
    Faux();
}

void Form6::Tadam3() {
    Module1State& m = game().Module1;
    MinQuestion2.stop();
    EtiTexte.setFontSize(14);
    EtiTexte.setTop(EtiTexte.Top() + 300);
    EtiTexte.setCaption(tr("Vous ne connaissez pas la contine comme du monde!!  Vous allez mourrir!"));
    Tadam();
    game().perdreUneVie(tr("Le chaperon rouge vous a tué avec sa chain-saw."), tr("Vous êtes mort..."));
    Bulle.close();
    remettreLaQueue();
    // The house as before the hunt: the whole story is to be played again.
    Form7& chambre2 = game().window<Form7>();
    ImgRouge.hide();
    ImgRouge.setLeft(900);
    ImgMeregrand.show();
    taillesDesReponses(14);
    EtiTexte.setFontSize(16);
    ImgLoup.show();
    ImgLouplit.hide();
    ImgBonnet.show();
    chambre2.ImgTapis.show();
    chambre2.ImgChandail.show();
    chambre2.ImgPentalon.show();
    EtiDécompte.hide();
    chambre2.EtiTapis.show();
    m.VetBonnet = 0;
    m.VetChandail = 0;
    m.VetPentalon = 0;
    // The rhyme starts again from the nose.
    Question2 = GrandNez;
    game().window<Form5>().show();
    hide();
}

// The clothes hunt's seconds left, while they run.
QStringList Form6::spokenState() const {
    // Empty while this room's countdown is stopped, as it is whenever the wolf is in bedroom two.
    if (!MinDécompte.Enabled()) return {};
    return {cues::secondsLeft(game().Module1.Decompte)};
}

} // namespace vx
