#include "Game.h"

#include "Assets.h"
#include "Scene.h"

#include <QtGlobal>
#include <algorithm>

namespace vx {

Game::Game(Clock& clock, Dialogs& dialogs, WindowSystem& windows, std::uint64_t randomSeed)
    : Runtime(clock, dialogs, windows, randomSeed) {
    setIconAsset(assets::kAppIcon);
}

Game::~Game() {
    // Windows go in reverse creation order; nothing runs while they go.
    halt();
    const std::vector<Form*> all = forms();
    for (auto it = all.rbegin(); it != all.rend(); ++it)
        for (auto& w : windows_)
            if (w.get() == *it) w.reset();
}

bool Game::exists(int windowNo) const {
    return windowNo >= 0 && windowNo < WindowNo::Count && windows_[std::size_t(windowNo)] != nullptr;
}

std::vector<Scene*> Game::slotScenes() {
    std::vector<Scene*> list;
    for (int n = WindowNo::FirstScene; n <= WindowNo::LastScene; ++n)
        if (Scene& s = scene(n); s.hasSlot()) list.push_back(&s);
    return list;
}

// --- lives -----------------------------------------------------------------

void Game::VerifierVie() {
    if (Module1.Vie > 0) return;
    msgBox(kPlusDeVie, MsgStyle::OkOnly, QStringLiteral("JEU TERMINÉ"));
    end();
}

void Game::setVie(std::int32_t v) {
    Module1.Vie = v;
    const QString text = QString::number(v);
    for (int n = WindowNo::FirstScene; n <= WindowNo::LastScene; ++n)
        scene(n).livesLabel().setCaption(text);
}

void Game::perdreUneVie(const QString& text, const QString& title, int style) {
    msgBox(text, style, title);
    setVie(Module1.Vie - 1);
}

} // namespace vx
