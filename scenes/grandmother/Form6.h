// "Chambre #1 de mère-grand": the heart of grandmother's story. The wolf walks
// in, answers grandmother's questions and eats her; hearing Little Red Riding
// Hood coming, he has 25 seconds to find the bonnet here and the sweater and the
// trousers next door; dressed, he waits in bed, answers her rhyme and eats her
// too, and her chain-saw stays on the floor. The side door leads back outside.
//
// The story is a state machine over Etape (its steps named in core/Story.h),
// moved on by MinAnimation (which runs from the first entry to the end of the
// game, hidden or not), by the two conversations below and by bedroom two.
#pragma once

#include "Decompte.h"
#include "core/Furniture.h"

#include <QCoreApplication>
#include <cstdint>

namespace vx {

class Form6 : public Scene {
    Q_DECLARE_TR_FUNCTIONS(Form6)

public:
    explicit Form6(Game& game);

    Timer MinQuestion2{*this, "MinQuestion2", 1, false, [this] { MinQuestion2_Timer(); }};
    Timer MinDécompte{*this, "MinDécompte", 1000, false, [this] { MinDécompte_Timer(); }};
    Timer MinQuestions{*this, "MinQuestions", 1, false, [this] { MinQuestions_Timer(); }};
    OptionButton Opt3{*this, "Opt3", 6000, 2160, 3975, 915, {.Click = [this] { repondre(); }}};
    // 480 high rather than 525, so that it ends where Opt3 begins: Opt3, drawn
    // above it, would hide the foot of a reply on two lines.
    OptionButton Opt2{*this, "Opt2", 6000, 1680, 4695, 480, {.Click = [this] { repondre(); }}};
    // A little narrower than 4575, so that its top right corner stays inside
    // the bubble's oval, whose edge curves in at its height.
    OptionButton Opt1{*this, "Opt1", 6000, 1080, 4440, 540, {.Click = [this] { repondre(); }}};
    Timer MinAnimation{*this, "MinAnimation", 100, false, [this] { MinAnimation_Timer(); }};
    Timer MinTempsbulles{*this, "MinTempsbulles", 500, false, [this] { MinTempsbulles_Timer(); }};
    Hand ImgMain2{*this, "ImgMain2", 4140, 7575, Hand::Pointing};
    Hand ImgMain1{*this, "ImgMain1", 3555, 7575, Hand::Open};
    Label EtiChain{*this, "EtiChain", 7335, 6375, 825, 540,
        {.Click = [this] { EtiChain_Click(); }, .MouseMove = [this](int, int) { EtiChain_MouseMove(); }}};
    Label EtiBonnet{*this, "EtiBonnet", 10455, 5730, 525, 300, {.Click = [this] { EtiBonnet_Click(); }}};
    SlotImage ImgObjet{*this, 10080, 6945};
    ObjetsLabel EtiObjets{*this};
    SlotFrame EtiBoite{*this};
    MapBadge ImgMap{*this};
    Shape FmeRectangle{*this, "FmeRectangle", Shape::Kind::Rectangle, -100, -100, 45, 45};
    Label EtiPorte{*this, "EtiPorte", 3435, 1725, 2115, 3840, {.Click = [this] { EtiPorte_Click(); }}};
    Label EtiDécompte{*this, "EtiDécompte", 9315, 195, 825, 735};
    LivesLabel EtiVie{*this};
    BadgeStroke Lgn2{*this, "Lgn2", BadgeStroke::Rising};
    BadgeStroke Lgn1{*this, "Lgn1", BadgeStroke::Falling};
    WolfHead ImgTete{*this};
    Image ImgLoupdroit{*this, "ImgLoupdroit", 8010, 4830, 1635, 2190};
    Image ImgLoupgauche{*this, "ImgLoupgauche", 3675, 1380, 1635, 2190};
    Label EtiTexte{*this, "EtiTexte", 5880, 600, 3855, 2055};
    Shape FmeBulle{*this, "FmeBulle", Shape::Kind::Oval, 4800, 240, 6135, 3375};
    Shape FmeBulle4{*this, "FmeBulle4", Shape::Kind::Oval, 9480, 4080, 255, 135};
    Shape FmeBulle3{*this, "FmeBulle3", Shape::Kind::Oval, 8760, 4080, 615, 255};
    Label EtiTemps{*this, "EtiTemps", 6720, 2760, 1575, 375};
    Shape FmeBulle2{*this, "FmeBulle2", Shape::Kind::Oval, 7905, 3675, 975, 495};
    Image ImgMeregrand{*this, "ImgMeregrand", 9060, 3510, 1485, 2280};
    Image ImgLouplit{*this, "ImgLouplit", 9030, 3765, 1215, 1680};
    Image ImgRouge{*this, "ImgRouge", 900, 4485, 825, 2355};
    Label EtiPorte2{*this, "EtiPorte2", 510, 2445, 1215, 4665, {.Click = [this] { EtiPorte2_Click(); }}};
    Image ImgLoup{*this, "ImgLoup", 840, 4560, 1635, 2190};
    Image ImgChain{*this, "ImgChain", 7305, 6315, 840, 645};
    Image ImgBonnet{*this, "ImgBonnet", 10395, 5685, 690, 435};

    SpeechBubble Bulle{FmeBulle, FmeBulle2, FmeBulle3, FmeBulle4, EtiTexte};

    // Grandmother's questions, in Question (1 is never used).
    enum class QuestionDeMereGrand : std::uint8_t {
        QuiEsTu = 0,          // "Qui es-tu?"
        TonNom = 2,           // "Qu'elle est ton nom déjà?"
        PourquoiIci = 3,      // "Pourquoi es-tu ici?"
        Pourquoi = 4,         // "Pourquoi?"
        QuestionsPassees = 5, // all answered: she may be eaten
    };
    using enum QuestionDeMereGrand;
    // Little Red Riding Hood's rhyme, in Question2 (1 is never used).
    enum class LigneDeComptine : std::uint8_t {
        GrandNez = 0,        // "Comme vous avez un grand nez, mère-grand!"
        GrandsYeux = 2,      // "… des grand yeux …"
        GrandesOreilles = 3, // "… des grandes oreilles …"
        GrandesDents = 4,    // "… de grandes dents …"
        ComptinePassee = 5,  // all answered: she may be eaten
    };
    using enum LigneDeComptine;

    // Scene variables.
    Var<chasse::Minuterie> EtatDecompte{game()}; // the countdown's state, named in Decompte.h
    Var<std::uint8_t> EtapeBulles{game()};       // the bubble's build-up, 0 to 4
    Var<QuestionDeMereGrand> Question{game()};   // grandmother's question, above
    Var<LigneDeComptine> Question2{game()};      // the rhyme's line, above

    void Form_Load() override;
    void Form_KeyDown(int keyCode) override;
    QStringList spokenState() const override;
    void MinAnimation_Timer();
    void MinDécompte_Timer();
    void EtiBonnet_Click();
    void EtiChain_Click();
    void EtiChain_MouseMove();
    void EtiPorte_Click();
    void EtiPorte2_Click();

    // The two conversations.
    void MinTempsbulles_Timer();
    void MinQuestions_Timer();
    void MinQuestion2_Timer();
    // Any of the three options, as it becomes selected: the answer is checked.
    void repondre();

    // The bubble's tail back at grandmother's head, where it starts.
    void remettreLaQueue();

private:
    void Vérifier();
    void Vérifier2();
    void Faux();
    void Tadam();
    void Tadam2();
    void Tadam3();
    void mauvaiseReponse(const QString& replique);
    bool curtainCloses(); // one tick of the curtain closing; true once it covers the room
    void parler(const QString& texte, const QString& r1, const QString& r2, const QString& r3);
    bool chainAPortee() const;
    void taillesDesReponses(double points);
};

} // namespace vx
