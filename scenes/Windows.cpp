// The one place that creates the game's windows: each on first touch, which
// runs its Load handler, as the start-up order needs. A new scene is one line
// here, beside its header and its source file.
#include "core/Game.h"
#include "objectbox/Boite.h"
#include "scenes/forest/Form2.h"
#include "scenes/forest/Form3.h"
#include "scenes/forest/Form4.h"
#include "scenes/grandmother/Form5.h"
#include "scenes/grandmother/Form6.h"
#include "scenes/grandmother/Form7.h"
#include "scenes/hare_tortoise/Form13.h"
#include "scenes/hare_tortoise/Form8.h"
#include "scenes/hare_tortoise/Form9.h"
#include "scenes/opening/Form1.h"
#include "scenes/opening/Form14.h"
#include "scenes/opening/Intro.h"
#include "scenes/pigs/Form10.h"
#include "scenes/pigs/Form11.h"
#include "scenes/pigs/Form12.h"

#include <QtGlobal>
#include <type_traits>

namespace vx {

// The window is registered before its Load runs, so that Load may touch windows
// that in turn touch this one without creating it twice. A scene's furniture is
// checked before anything else runs on it.
template <class W> W& Game::ensure(int windowNo) {
    std::unique_ptr<Form>& slot = windows_[std::size_t(windowNo)];
    if (!slot) {
        auto created = std::make_unique<W>(*this);
        W& window = *created;
        slot = std::move(created);
        if constexpr (std::is_base_of_v<Scene, W>) window.checkFurniture();
        window.Form_Load();
    }
    return static_cast<W&>(*slot);
}

Intro& Game::intro() {
    return ensure<Intro>(WindowNo::Intro);
}
Form1& Game::form1() {
    return ensure<Form1>(1);
}
Form2& Game::form2() {
    return ensure<Form2>(2);
}
Form3& Game::form3() {
    return ensure<Form3>(3);
}
Form4& Game::form4() {
    return ensure<Form4>(4);
}
Form5& Game::form5() {
    return ensure<Form5>(5);
}
Form6& Game::form6() {
    return ensure<Form6>(6);
}
Form7& Game::form7() {
    return ensure<Form7>(7);
}
Form8& Game::form8() {
    return ensure<Form8>(8);
}
Form9& Game::form9() {
    return ensure<Form9>(9);
}
Form10& Game::form10() {
    return ensure<Form10>(10);
}
Form11& Game::form11() {
    return ensure<Form11>(11);
}
Form12& Game::form12() {
    return ensure<Form12>(12);
}
Form13& Game::form13() {
    return ensure<Form13>(13);
}
Form14& Game::form14() {
    return ensure<Form14>(WindowNo::Door);
}

Boite& Game::boite() {
    if (boxUnloaded_) {
        boxUnloaded_ = false;
        windows_[WindowNo::Box].reset();
    }
    return ensure<Boite>(WindowNo::Box);
}

Scene& Game::scene(int n) {
    switch (n) {
    case 1:
        return form1();
    case 2:
        return form2();
    case 3:
        return form3();
    case 4:
        return form4();
    case 5:
        return form5();
    case 6:
        return form6();
    case 7:
        return form7();
    case 8:
        return form8();
    case 9:
        return form9();
    case 10:
        return form10();
    case 11:
        return form11();
    case 12:
        return form12();
    case 13:
        return form13();
    default:
        break;
    }
    qFatal("Game::scene(%d): the scenes are Form1 to Form13", n);
}

void Game::start() {
    dispatch([this] { intro().show(); });
}

} // namespace vx
