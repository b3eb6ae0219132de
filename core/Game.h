// The game: the state every scene shares (Module1), the lives and their check,
// and the game's windows, created on first touch as the start-up order needs.
// The runtime below it brings the clock, the timers, the boxes and the windows
// on screen. No globals: a test builds a fresh Game.
#pragma once

#include "core/Story.h"
#include "toolkit/Runtime.h"
#include "toolkit/Var.h"

#include <QCoreApplication>
#include <cstdint>
#include <memory>
#include <vector>

namespace vx {

class Form;
class Game;
class Scene;

// The number of window class W in the game's list of windows. The list
// (scenes/WindowList.h) gives each of its classes one; a class it does not
// list has none, and reaching it by its class does not compile.
template <class W> struct WindowNumber;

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
    Var<histoire::Etape> Etape; // the step of grandmother's story, named in core/Story.h
    Var<std::uint8_t> VetBonnet;
    Var<std::uint8_t> VetChandail;
    Var<std::uint8_t> VetPentalon;
    Var<std::uint8_t> DejaVisite;
    Var<std::uint8_t> Decompte;
};

// What a window is to the game (see scenes/WindowList.h).
enum class WindowKind { Intro, Scene, Door, Box };
enum WindowSlot : bool { NoSlot = false, Slot = true };

// A row of the list of windows, as the game holds it: enough to make the
// window, name it and know what it is.
struct WindowRow {
    int number;
    QString name;
    WindowKind kind;
    WindowSlot slot;
    std::unique_ptr<Form> (*make)(Game&);
};
using WindowList = std::vector<WindowRow>;

// The row of a window class W; its name is the one W gives itself.
template <class W> WindowRow windowRow(int number, QString name, WindowKind kind, WindowSlot slot) {
    return {number, std::move(name), kind, slot,
        [](Game& game) -> std::unique_ptr<Form> { return std::make_unique<W>(game); }};
}

// The box that ends the game when the last life is gone: its text as written,
// shown in the game's language.
inline const char* const kPlusDeVieTexte =
    QT_TRANSLATE_NOOP("Game", "Vous n'avez malheureusment plus de vie...  Vous devez recommencer le jeu.");
inline const QString kPlusDeVie = QString::fromUtf8(kPlusDeVieTexte);

// How the game ended, whatever the language its boxes were read in.
enum class Fin {
    EnJeu,        // not ended, or ended otherwise (a scene's close box)
    MessageDeFin, // the closing message behind the front door
    PlusDeVie,    // "JEU TERMINÉ": no life left
};

class Game : public Runtime {
public:
    // The game with its own windows (scenes/Windows.cpp).
    Game(Clock& clock, Dialogs& dialogs, WindowSystem& windows, std::uint64_t randomSeed = 1);
    // The game with another list of windows: the game's own and a test's scene, say.
    Game(Clock& clock, Dialogs& dialogs, WindowSystem& windows, WindowList list, std::uint64_t randomSeed);
    ~Game() override;

    Module1State Module1{*this};

    // Window n of the list, created on first touch (which runs its Load
    // handler); a number outside the list stops the program with a message.
    Form& window(int n);
    // The window of that name (Intro, Form8, Boite …), or null if the list has none.
    Form* window(const QString& name);
    const WindowList& windowList() const { return list_; }
    // Window W by its class (game.window<Form8>()), created on first touch;
    // what uses it includes the list of windows, which numbers its classes.
    template <class W> W& window() {
        return static_cast<W&>(window(WindowNumber<W>::value));
    }
    // The number of the first window of that kind in the list (the object
    // box's, say); a list without one stops the program with a message.
    int numberOf(WindowKind kind) const;

    // Window n was closed by its close box (the object box): it is created
    // again when next touched.
    void unload(int n);
    // Scene n: a window of kind Scene; any other number is a fault of the
    // caller and stops the program with a message.
    Scene& scene(int n);
    bool exists(int windowNo) const;
    // The numbers of the scenes, in the list's order: the lives badges are
    // written in this order.
    std::vector<int> sceneNumbers() const;
    // The scenes that carry the object slot, in order (created on the way).
    std::vector<Scene*> slotScenes();

    // Start-up: the first window of the list (the introduction) is shown.
    void start() override;

    // Lives.
    void VerifierVie();
    // Sets Vie and writes it into the badge of every scene, in the list's order.
    void setVie(std::int32_t v);
    // A death: its box, one life less on every badge. What follows is the scene's.
    void perdreUneVie(const QString& text, const QString& title, int style = 0);

    // The game ends here, after its last box, by that ending.
    [[noreturn]] void finir(Fin fin);
    Fin fin() const {
        return fin_;
    }

private:
    WindowList list_;
    std::vector<std::unique_ptr<Form>> windows_; // by number, null until touched
    std::vector<bool> unloaded_;                 // made again at the next touch
    Fin fin_ = Fin::EnJeu;
};

} // namespace vx
