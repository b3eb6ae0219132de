/*
 * Keeps the game's windows by their place in the list of rows: window(n) makes a window from its
 * row on first touch, checks it against that row, and only then runs its Load, while unload marks
 * a window to be made afresh at its next touch. The lives live in Module1.Vie: setVie writes them
 * into every scene's badge, and VerifierVie ends the game through finir once none are left.
 * Destruction halts the runtime, then frees the windows newest first.
 */
#include "Game.h"

#include "Assets.h"
#include "Scene.h"

#include <QtGlobal>
#include <algorithm>

namespace vx {

Game::Game(Clock& clock, Dialogs& dialogs, WindowSystem& windows, WindowList list, std::uint64_t randomSeed)
    : Runtime(clock, dialogs, windows, randomSeed), list_(std::move(list)), windows_(list_.size()),
      unloaded_(list_.size(), false) {
    setIconAsset(assets::kAppIcon);
    // window(n) reads list_ and windows_ at the same index, so each row's number must be its
    // place: a second row numbered 2 stops here.
    for (std::size_t n = 0; n < list_.size(); ++n)
        if (list_[n].number != int(n))
            qFatal("The list of windows has %s as window %d in place %d", qPrintable(list_[n].name),
                list_[n].number, int(n));
}

Game::~Game() {
    // Windows go in reverse creation order; nothing runs while they go.
    halt();
    const std::vector<Form*> all = forms();
    // Each form is matched to its slot by address; walking windows_ instead would free them in
    // list order.
    for (auto it = all.rbegin(); it != all.rend(); ++it)
        for (auto& w : windows_)
            if (w.get() == *it) w.reset();
}

// The window is registered before its Load runs, so that Load may touch windows
// that in turn touch this one without creating it twice. A scene's furniture is
// checked before anything else runs on it, and so is its row.
Form& Game::window(int n) {
    if (n < 0 || n >= int(list_.size()))
        qFatal("Game::window(%d): the windows are 0 to %d", n, int(list_.size()) - 1);
    const WindowRow& row = list_[std::size_t(n)];
    std::unique_ptr<Form>& slot = windows_[std::size_t(n)];
    // The unloaded window is freed here, at its next touch, not when unload is called; until then
    // exists() still reports it.
    if (unloaded_[std::size_t(n)]) {
        unloaded_[std::size_t(n)] = false;
        slot.reset();
    }
    if (!slot) {
        slot = row.make(*this);
        Form& made = *slot;
        // window(const QString&) finds windows by the row's name, so the class must give itself
        // that same name.
        if (made.name() != row.name)
            qFatal("Window %d of the list is %s, but its class names itself %s", n, qPrintable(row.name),
                qPrintable(made.name()));
        if (row.kind == WindowKind::Scene) {
            const auto* scene = dynamic_cast<const Scene*>(&made);
            if (!scene) qFatal("%s is listed as a scene, and is not one", qPrintable(row.name));
            scene->checkFurniture();
            if (scene->hasSlot() != bool(row.slot))
                qFatal("%s: the list of windows and its table disagree on the object slot",
                    qPrintable(row.name));
        }
        made.Form_Load();
    }
    return *slot;
}

Form* Game::window(const QString& name) {
    for (const WindowRow& row : list_)
        if (row.name == name) return &window(row.number);
    return nullptr;
}

int Game::numberOf(WindowKind kind) const {
    for (const WindowRow& row : list_)
        if (row.kind == kind) return row.number;
    qFatal("The list of windows has no window of kind %d", int(kind));
}

Scene& Game::scene(int n) {
    // The kind is checked before window(n), so a number that is not a scene stops the program
    // without making that window.
    if (n < 0 || n >= int(list_.size()) || list_[std::size_t(n)].kind != WindowKind::Scene)
        qFatal("Game::scene(%d): window %d is not a scene", n, n);
    return static_cast<Scene&>(window(n));
}

void Game::unload(int n) {
    if (n >= 0 && n < int(list_.size())) unloaded_[std::size_t(n)] = true;
}

bool Game::exists(int windowNo) const {
    return windowNo >= 0 && windowNo < int(windows_.size()) && windows_[std::size_t(windowNo)] != nullptr;
}

std::vector<int> Game::sceneNumbers() const {
    std::vector<int> numbers;
    for (const WindowRow& row : list_)
        if (row.kind == WindowKind::Scene) numbers.push_back(row.number);
    return numbers;
}

std::vector<Scene*> Game::slotScenes() {
    std::vector<Scene*> list;
    for (int n : sceneNumbers())
        if (Scene& s = scene(n); s.hasSlot()) list.push_back(&s);
    return list;
}

// Start-up: the first window of the list is the first shown.
void Game::start() {
    dispatch([this] { window(0).show(); });
}

// --- lives -----------------------------------------------------------------

void Game::VerifierVie() {
    // Zero or below ends the game: with Vie at 1, perdreUneVie leaves 0, and the next check (each
    // scene's Activate) shows the box and never returns.
    if (Module1.Vie > 0) return;
    msgBox(QCoreApplication::translate("Game", kPlusDeVieTexte), MsgStyle::OkOnly,
        QCoreApplication::translate("Game", "JEU TERMINÉ"));
    finir(Fin::PlusDeVie);
}

void Game::finir(Fin fin) {
    fin_ = fin;
    end();
}

void Game::setVie(std::int32_t v) {
    Module1.Vie = v;
    const QString text = QString::number(v);
    // scene(n) makes any scene not yet made, so the first call creates every scene of the list.
    for (int n : sceneNumbers())
        scene(n).livesLabel().setCaption(text);
}

void Game::perdreUneVie(const QString& text, const QString& title, int style) {
    // The box comes first, then the decrement; nothing here checks whether a life is left.
    msgBox(text, style, title);
    setVie(Module1.Vie - 1);
}

} // namespace vx
