#include "Play.h"

#include "frontend/qt/WakeTimer.h"
#include "toolkit/Form.h"
#include "toolkit/Scheduler.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QFile>
#include <QRegularExpression>
#include <QTime>
#include <QTimer>

namespace vx::bench {

namespace {

// The virtual clock, but the front end's reseed of the game as the program
// starts gives the seed the recorded play was made with (that of a game made
// by the test driver), and takes no draw of the clock's: every later reseed
// of the game draws what it drew when the play was recorded.
class ReplayClock : public VirtualClock {
public:
    std::uint64_t entropy() override {
        if (std::exchange(first_, false)) return 1;
        return VirtualClock::entropy();
    }

private:
    bool first_ = true;
};

// The script is the player: what the window system sends the game's windows on
// its own (the pointer resting where a window opens, a window brought forward
// as others come and go) does not reach the game, as no player did it.
class ScriptIsThePlayer : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (!dynamic_cast<FormWidget*>(watched)) return false;
        switch (e->type()) {
        case QEvent::ActivationChange:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Wheel:
        case QEvent::Close:
            return true;
        default:
            return false;
        }
    }
};

} // namespace

// The game's windows: the headless host's, whose clock and boxes the game runs
// on, and on screen the Qt front end's too, which shows and paints them. Notes
// where the play leaves a window.
class PlayWindows : public WindowSystem {
public:
    PlayWindows(HeadlessHost& host, VirtualClock& clock) : host_(host), clock_(clock) {}
    QtFrontEnd* fe = nullptr;
    std::function<void(Form&, std::int64_t)> onHidden;

    void windowShown(Form& f) override {
        host_.windowShown(f);
        if (fe) fe->windowShown(f);
    }
    void windowHidden(Form& f) override {
        host_.windowHidden(f);
        if (fe) fe->windowHidden(f);
        // A handler that paused on its way here left its window at the moment it began.
        if (onHidden) onHidden(f, pausedSinceTurn_ ? handlerBeganUs_ : clock_.nowUs());
    }
    void windowActivated(Form& f) override {
        host_.windowActivated(f);
        if (fe) fe->windowActivated(f);
    }
    void windowDirty(Form& f) override {
        host_.windowDirty(f);
        if (fe) fe->windowDirty(f);
    }
    void windowDestroyed(Form& f) override {
        host_.windowDestroyed(f);
        if (fe) fe->windowDestroyed(f);
    }
    // Time and waits are the virtual clock's.
    void scheduleChanged() override { host_.scheduleChanged(); }
    void yieldOnce() override { host_.yieldOnce(); }
    void waitUntilUs(std::int64_t t) override {
        if (!pausedSinceTurn_) handlerBeganUs_ = clock_.nowUs();
        pausedSinceTurn_ = true;
        inPause_ = true;
        host_.waitUntilUs(t);
        inPause_ = false;
    }
    // A turn of the play is over (the one a pause begins with is not).
    void turned() {
        if (!inPause_) pausedSinceTurn_ = false;
    }
    void interruptWait() override { host_.interruptWait(); }
    void waitOver() override { host_.waitOver(); }
    void programEnded() override { host_.programEnded(); }

private:
    HeadlessHost& host_;
    VirtualClock& clock_;
    bool inPause_ = false, pausedSinceTurn_ = false;
    std::int64_t handlerBeganUs_ = 0;
};

Playthrough::Playthrough(const QString& scriptPath, bool onScreen)
    : clock_(std::make_unique<ReplayClock>()), host_(std::make_unique<HeadlessHost>(*clock_)),
      windows_(std::make_unique<PlayWindows>(*host_, *clock_)) {
    auto make = [this] { return std::make_unique<Game>(*clock_, *host_, *windows_, 1); };
    if (onScreen) {
        fe_ = std::make_unique<QtFrontEnd>([&](QtFrontEnd& fe) {
            windows_->fe = &fe;
            auto g = make();
            game_ = g.get();
            return g;
        });
        // Wherever the program's event loop would paint: after each step of
        // events and timers, at each pause of the game, as a box opens.
        scriptIsThePlayer_ = std::make_unique<ScriptIsThePlayer>();
        qApp->installEventFilter(scriptIsThePlayer_.get()); // after the front end's: asked first
    } else {
        ownGame_ = make();
        game_ = ownGame_.get();
        game_->randomize(); // as the front end does as it starts
    }
    host_->attach(game_);
    game_->setSpeech(host_.get());
    // Wherever the program's event loop would paint: after each step of
    // events and timers, at each pause of the game, as a box opens.
    host_->onTurn = [this] {
        windows_->turned();
        paint();
    };
    host_->onUnexpectedBox = [this](const BoxRecord&) { ++unscriptedBoxes_; };
    windows_->onHidden = [this](Form& f, std::int64_t at) {
        if (!game_->ended()) exits_.push_back({current_, at, f.name()});
    };
    driver_ = std::make_unique<Driver>(*clock_, *host_, *game_);
    parse(scriptPath);
}

Playthrough::~Playthrough() {
    host_->onTurn = nullptr;
    windows_->onHidden = nullptr;
    driver_.reset();
    game_->setSpeech(nullptr);
    host_->attach(nullptr);
    scriptIsThePlayer_.reset();
    fe_.reset(); // the game goes with it, and its windows' widgets
    ownGame_.reset();
}

bool Playthrough::ended() const {
    return game_->ended();
}

void Playthrough::play(int step) {
    current_ = step;
    if (!ended()) steps_[std::size_t(step)]();
}

bool Playthrough::playToTheEnd(const std::function<void(const Exit&)>& left) {
    for (int n = current_; n < steps(); ++n) {
        const std::size_t before = exits_.size();
        play(n);
        if (left)
            for (std::size_t i = before; i < exits_.size(); ++i)
                left(exits_[i]);
    }
    current_ = steps();
    return ended() && game_->fin() == Fin::MessageDeFin && unscriptedBoxes_ == 0;
}

void Playthrough::playUpTo(const Exit& exit) {
    for (int n = current_; n < exit.step; ++n)
        play(n);
    current_ = exit.step;
    const int ms = advances_[std::size_t(exit.step)];
    if (ms > 0) {
        const std::int64_t left = (exit.atUs - clock_->nowUs()) / 1000 - 1;
        if (left > 0) driver_->advance(int(std::min<std::int64_t>(left, ms)));
    }
    paint();
}

void Playthrough::paint() {
    if (!fe_) return;
    fe_->flushAll();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void Playthrough::runOnRealClock(int ms) {
    // The virtual clock follows the real one from here, at the offset it has now.
    const std::int64_t offset = WakeTimer::monotonicUs() - clock_->nowUs();
    std::function<void()> arm;
    WakeTimer tick([&] {
        clock_->setNowUs(WakeTimer::monotonicUs() - offset);
        game_->runTimers();
        if (fe_) fe_->flushAll();
        arm();
    });
    arm = [&] {
        const std::int64_t due = game_->scheduler().nextWakeUs(Scheduler::kHiddenSlackUs);
        if (due == Scheduler::kNever)
            tick.stop();
        else
            tick.armAt(due + offset);
    };
    arm();
    if (ms >= 0) {
        QEventLoop loop;
        QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
        loop.exec();
    } else {
        QCoreApplication::exec();
    }
    tick.stop();
}

void Playthrough::parse(const QString& scriptPath) {
    QFile file(scriptPath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        qFatal("voraxiade_bench: cannot read %s", qPrintable(scriptPath));
    // The script's grammar, as the test bench reads it: # starts a comment; the
    // text of --answer-text is the rest of the line.
    static const QRegularExpression comment(QStringLiteral("(^|\\s)#.*$"));
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    static const QRegularExpression controlName(
        QStringLiteral("^(\\w+)\\.(\\w+)(?:\\((\\d+)\\))?$"), QRegularExpression::UseUnicodePropertiesOption);
    Driver* d = driver_.get();
    // A control by its name, found when the step is played: windows are made as the play needs them.
    auto control = [this, d](const QString& name) -> Control& {
        const auto m = controlName.match(name);
        Form* f = m.hasMatch() ? d->form(m.captured(1)) : nullptr;
        Control* c =
            f ? f->find(m.captured(2), m.captured(3).isEmpty() ? -1 : m.captured(3).toInt()) : nullptr;
        if (!c) qFatal("voraxiade_bench: no control %s at step %d", qPrintable(name), current_);
        return *c;
    };
    auto window = [d](const QString& name) -> Form& {
        Form* f = d->form(name);
        if (!f) qFatal("voraxiade_bench: no window %s", qPrintable(name));
        return *f;
    };
    auto add = [this](std::function<void()> step, int advance = -1) {
        steps_.push_back(std::move(step));
        advances_.push_back(advance);
    };
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    for (QString line : lines) {
        line = line.remove(comment).trimmed();
        if (line.isEmpty()) continue;
        const QStringList w = line.split(blanks, Qt::SkipEmptyParts);
        const QString& cmd = w[0];
        auto arg = [&](int i) {
            if (i >= w.size()) qFatal("voraxiade_bench: missing argument in %s", qPrintable(line));
            return w[i];
        };
        auto num = [&](int i) { return arg(i).toInt(); };
        if (cmd == QLatin1String("--intro")) {
            add([d] { d->start(); });
        } else if (cmd == QLatin1String("--house")) {
            add([d] { d->startAtHouse(); });
        } else if (cmd == QLatin1String("--advance")) {
            const int ms = num(1);
            add([d, ms] { d->advance(ms); }, ms);
        } else if (cmd == QLatin1String("--time")) {
            const QTime t = QTime::fromString(arg(1), QStringLiteral("HH:mm:ss"));
            add([d, t] { d->setTimeOfDay(t); });
        } else if (cmd == QLatin1String("--key")) {
            const QStringList parts = arg(1).split(QLatin1Char('x'));
            const int code = parts[0].toInt();
            const int times = parts.size() > 1 ? parts[1].toInt() : 1;
            for (int i = 0; i < times; ++i)
                add([d, code] { d->key(code); });
        } else if (cmd == QLatin1String("--click")) {
            add([d, control, n = arg(1)] { d->click(control(n)); });
        } else if (cmd == QLatin1String("--move")) {
            add([d, control, n = arg(1)] { d->moveTo(control(n)); });
        } else if (cmd == QLatin1String("--drag")) {
            add([d, control, a = arg(1), b = arg(2)] { d->drag(control(a), control(b)); });
        } else if (cmd == QLatin1String("--click-at") || cmd == QLatin1String("--move-at")) {
            const bool click = cmd == QLatin1String("--click-at");
            add([d, window, click, f = arg(1), x = num(2), y = num(3)] {
                if (click)
                    d->clickAt(window(f), x, y);
                else
                    d->moveAt(window(f), x, y);
            });
        } else if (cmd == QLatin1String("--press-at")) {
            add([d, window, f = arg(1), x = num(2), y = num(3), b = num(4)] {
                d->pressAt(window(f), x, y, MouseButton(b));
            });
        } else if (cmd == QLatin1String("--drag-at")) {
            add([d, window, f = arg(1), x1 = num(2), y1 = num(3), x2 = num(4), y2 = num(5)] {
                d->dragAt(window(f), x1, y1, x2, y2);
            });
        } else if (cmd == QLatin1String("--answer")) {
            add([this, n = num(1)] { host_->answer(n); });
        } else if (cmd == QLatin1String("--answer-text")) {
            add([this, text = line.mid(cmd.size()).trimmed()] { host_->answerInput(text); });
        } else if (cmd == QLatin1String("--cancel")) {
            add([this] { host_->answerInput(QString()); });
        } else {
            qFatal("voraxiade_bench: the play-through's %s is not played here", qPrintable(cmd));
        }
    }
}

} // namespace vx::bench
