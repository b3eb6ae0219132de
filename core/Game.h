// The game: the state every scene shares (Module1), the lives and their check,
// and the game's windows, created on first touch as the start-up order needs.
// The runtime below it brings the clock, the timers, the boxes and the windows
// on screen. No globals: a test builds a fresh Game.
#pragma once

#include "toolkit/Runtime.h"
#include "toolkit/Var.h"

#include <array>
#include <cstdint>
#include <memory>

namespace vx {

class Form;
class Scene;
class Intro;
class Form1;
class Form2;
class Form3;
class Form4;
class Form5;
class Form6;
class Form7;
class Form8;
class Form9;
class Form10;
class Form11;
class Form12;
class Form13;
class Form14;
class Boite;

// The state every scene shares, kept for the whole run; all 0 at start.
struct Module1State {
    explicit Module1State(Runtime& r)
        : Vie(r), ObjChain(r), ObjChapeau(r), ObjDynamite(r), ObjAllumeur(r), ChapeauMis(r), Etape(r),
          VetBonnet(r), VetChandail(r), VetPentalon(r), DejaVisite(r), Decompte(r) {}
    Var<std::int32_t> Vie;
    Var<std::uint8_t> ObjChain;
    Var<std::uint8_t> ObjChapeau;
    Var<std::uint8_t> ObjDynamite;
    Var<std::uint8_t> ObjAllumeur;
    Var<std::uint8_t> ChapeauMis;
    Var<std::uint8_t> Etape; // the step of grandmother's story, named in core/Story.h
    Var<std::uint8_t> VetBonnet;
    Var<std::uint8_t> VetChandail;
    Var<std::uint8_t> VetPentalon;
    Var<std::uint8_t> DejaVisite;
    Var<std::uint8_t> Decompte;
};

// The windows by number: the introduction, the thirteen scenes, the door, the box.
namespace WindowNo {
constexpr int Intro = 0;
constexpr int FirstScene = 1;
constexpr int LastScene = 13;
constexpr int Door = 14;
constexpr int Box = 15;
constexpr int Count = 16;
} // namespace WindowNo

// The box that ends the game when the last life is gone.
inline const QString kPlusDeVie =
    QStringLiteral("Vous n'avez malheureusment plus de vie...  Vous devez recommencer le jeu.");

class Game : public Runtime {
public:
    Game(Clock& clock, Dialogs& dialogs, WindowSystem& windows, std::uint64_t randomSeed = 1);
    ~Game() override;

    Module1State Module1{*this};

    // Windows, created on first touch (which runs their Load handler). They are
    // made in one place, scenes/Windows.cpp.
    Intro& intro();
    Form1& form1();
    Form2& form2();
    Form3& form3();
    Form4& form4();
    Form5& form5();
    Form6& form6();
    Form7& form7();
    Form8& form8();
    Form9& form9();
    Form10& form10();
    Form11& form11();
    Form12& form12();
    Form13& form13();
    Form14& form14();
    Boite& boite();
    // The box was closed by its close box: it is created again when next touched.
    void unloadBox() { boxUnloaded_ = true; }
    // Scene n, Form1 … Form13; any other number is a fault of the caller and
    // stops the program with a message.
    Scene& scene(int n);
    bool exists(int windowNo) const;
    // The scenes that carry the object slot, in order (created on the way).
    std::vector<Scene*> slotScenes();

    // Start-up: the introduction is the first window.
    void start() override;

    // Lives.
    void VerifierVie();
    // Sets Vie and writes it into the badge of Form1 … Form13, in that order.
    void setVie(std::int32_t v);
    // A death: its box, one life less on every badge. What follows is the scene's.
    void perdreUneVie(const QString& text, const QString& title, int style = 0);

private:
    template <class W> W& ensure(int windowNo);
    std::array<std::unique_ptr<Form>, WindowNo::Count> windows_;
    bool boxUnloaded_ = false;
};

} // namespace vx
