// voraxiade-shot: the scenes' test bench. It plays the game on the headless
// front end (virtual clock, scripted boxes), prints what the windows hold, and
// renders a window with the game's own painter to PNG. The game itself takes no
// command line: this is a test aid only.
//
//   voraxiade-shot [commands…] [--out FILE.png]
// Commands run in order.
// Starting
//   --lang fr|en           the game's language (default: the desktop's, as the
//                          game itself chooses it); before any window is made
//   --intro                start on the introduction
//   --house                skip the introduction (the usual start)
//   --show FORM            that window shown, as after its entry: the game starts
//                          at the house if need be, the active window is hidden
// Playing
//   --advance MS           let game time pass
//   --wake-as-the-program  from now on time passes as the program wakes on a real
//                          clock: a hidden window's timers tick with another's
//                          wake-up, its unseen ones wait up to a second
//   --time HH:MM:SS        set the time of day
//   --key CODE[xN]         press a key (37 left, 38 up, 39 right, 40 down, 32 space)
//   --click FORM.CONTROL[(i)]   click a control at its centre
//   --drag FORM.A[(i)] FORM.B[(j)]  drag one control onto another
//   --move FORM.CONTROL[(i)]    the mouse over a control's centre
//   --click-at FORM X Y    click a point of a window (twips); --move-at: move there
//   --press-at FORM X Y B  press and release mouse button B (1 left, 2 right, 4 middle)
//   --drag-at FORM X1 Y1 X2 Y2  drag from one point of a window to another
// Boxes
//   --answer N             answer the next box with N (1 OK, 6 Yes, 7 No)
//   --answer-text TEXT     the next input box answers TEXT
//   --cancel               the next input box is cancelled (answers the empty text)
//   --boxes                from now on print each box as it closes:
//                          TITLE | TEXT | ANSWER (the number, or the text typed)
// State
//   --set FORM.CONTROL[(i)].PROP V   PROP: left, top, width, height (twips),
//                          visible, enabled (0|1)
//   --flag NAME=VALUE      a shared variable: Vie, ObjChain, ObjChapeau, ObjDynamite,
//                          ObjAllumeur, ChapeauMis, Etape, VetBonnet, VetChandail,
//                          VetPentalon, DejaVisite, Decompte (Vie shows on every badge)
//   --vie N                set the lives (as --flag Vie=N)
//   --expect-ending closing|game-over   exit with status 1 unless the game has
//                          ended by that box (the closing message behind the
//                          front door, or "JEU TERMINÉ" with no life left) and
//                          every box was answered by the commands
// Printing
//   --dump FORM            one line per control, in creation order, tab-separated:
//                          NAME[(i)] VISIBLE ENABLED LEFT TOP WIDTH HEIGHT, then the
//                          caption (label, button, frame), the value (scroll bar),
//                          or both (option button)
//   --print-active         at the end, the caption of the active window, or "(none)"
// Scripts
//   --script FILE          the commands of FILE, one per line, run here; # starts a
//                          comment; for --answer-text the rest of the line is the text
// Rendering
//   --window FORM          the window to render (default: the active one)
//   --sampler              render the test window with one control of each kind
//                          (its name for the other commands: Sampler)
//   --outline              outline every control's rectangle
//   --scale S              device pixel ratio (default 1)
//   --crop X,Y,W,H         keep only that part (pixels at scale 1)
//   --out FILE.png         render there; without it nothing is rendered
//   --stop-at-dot N        stop the play as soon as a window shows its Nth dot
//                          (the explosion's sparks, one by one): the commands
//                          left are skipped, and the end (--print-active, the
//                          picture) comes at once, inside the shower; so the
//                          rendering options go before the play that gets there
//   --check-repaints       from now on, wherever the windows would be painted,
//                          each shown window is drawn again only where it
//                          changed, as the game's window does, and compared with
//                          the whole window drawn afresh; the first difference
//                          is printed and the tool exits with status 1
//   --check-captions       from now on, wherever the windows would be painted,
//                          the caption of every shown label, button and option
//                          button must show whole, every letter inside its
//                          control; those that do not are printed at the end and
//                          the tool exits with status 1
// FORM is a window of the list (scenes/WindowList.h): Intro, Form1 … Form14, Boite. Texts are printed on one
// line each: a line break in them shows as \n. At the end come the --print-active line, then "ended" if the
// game has ended (and nothing is rendered: its windows are gone), then the picture. An error prints one line
// on stderr and exits with status 2.
#include "core/Language.h"
#include "frontend/painter/Painter.h"
#include "testing/Driver.h"
#include "testing/SamplerForm.h"
#include "toolkit/Form.h"
#include "scenes/WindowList.h"

#include <QFile>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QTime>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <utility>

using namespace vx;

namespace {

// A mistake in the commands: reported on one line, exit status 2.
struct Usage {
    QString what;
    QString arg;
};

void say(const QString& line) {
    std::fputs(qUtf8Printable(line), stdout);
    std::fputc('\n', stdout);
}

// One printed line per box or control, whatever the text holds.
QString oneLine(QString s) {
    s.replace(QLatin1String("\r\n"), QLatin1String("\\n"));
    s.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    s.replace(QLatin1Char('\r'), QLatin1String("\\n"));
    s.replace(QLatin1Char('\t'), QLatin1String("\\t"));
    return s;
}

// The words of one command line, taken in turn.
class Args {
public:
    explicit Args(QStringList words) : words_(std::move(words)) {}
    bool atEnd() const { return i_ >= words_.size(); }
    QString take(const char* what) {
        if (atEnd()) throw Usage{QStringLiteral("missing argument"), QString::fromUtf8(what)};
        return words_[i_++];
    }
    int takeInt(const char* what) { return toInt(take(what)); }
    static int toInt(const QString& s) {
        bool ok = false;
        const int v = s.toInt(&ok);
        if (!ok) throw Usage{QStringLiteral("bad value"), s};
        return v;
    }

private:
    QStringList words_;
    qsizetype i_ = 0;
};

// One line of a script: an option and its arguments, split on blanks, except
// that the text of --answer-text is the rest of the line.
QStringList scriptLine(QString line) {
    static const QRegularExpression comment(QStringLiteral("(^|\\s)#.*$"));
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    line = line.remove(comment).trimmed();
    if (line.isEmpty()) return {};
    QStringList words = line.split(blanks, Qt::SkipEmptyParts);
    if (words[0] == QLatin1String("--answer-text")) return {words[0], line.mid(words[0].size()).trimmed()};
    return words;
}

class Bench {
public:
    int run(const QStringList& args);

private:
    void runCommands(Args& a);
    bool starting(const QString& cmd, Args& a);
    bool playing(const QString& cmd, Args& a);
    bool boxes(const QString& cmd, Args& a);
    bool state(const QString& cmd, Args& a);
    bool printing(const QString& cmd, Args& a);
    bool scripts(const QString& cmd, Args& a);
    bool rendering(const QString& cmd, Args& a);
    int finish();

    void ensureStarted();
    Form& window(const QString& name);
    Control& control(const QString& name);
    void setProperty(const QString& target, const QString& value);
    void setVie(int v);
    void setFlag(const QString& assignment);
    void dump(const Form& f);

    Driver d;
    bool started_ = false;
    bool printActive_ = false;
    QString expectedEnding_;
    int unscriptedBoxes_ = 0;
    int scriptDepth_ = 0;
    PaintOptions opt_;
    QString out_, window_;
    QRect crop_;
    std::unique_ptr<SamplerForm> sampler_;
    // The game's windows would be painted: the checks and stops asked for.
    void onTurn();
    // --stop-at-dot
    int stopAtDot_ = 0;
    void stopIfDotsShown();
    // --check-repaints, --check-captions
    bool checkingRepaints_ = false;
    bool checkingCaptions_ = false;
    void checkCaptions();
    std::set<QString> captionsCut_;
    void checkRepaints();
    std::map<const Form*, PartialCanvas> canvases_;
    long turns_ = 0, repaintsChecked_ = 0;
    QString repaintFault_;
};

void Bench::onTurn() {
    if (checkingRepaints_) checkRepaints();
    if (checkingCaptions_) checkCaptions();
    if (stopAtDot_ > 0) stopIfDotsShown();
}

// Inside a shower of dots the game is in the middle of one of its handlers:
// the play cannot go on from there, so the tool ends here, once the end is done.
void Bench::stopIfDotsShown() {
    if (d.game().ended()) return;
    for (const Form* f : d.game().forms()) {
        if (!f->Visible() || f->dots().size() < std::size_t(stopAtDot_)) continue;
        int status = 0;
        try {
            status = finish();
        } catch (const Usage& u) {
            std::fflush(stdout);
            std::fprintf(stderr, "voraxiade-shot: %s: %s\n", qUtf8Printable(u.what), qUtf8Printable(u.arg));
            status = 2;
        }
        // Left from inside a game handler: nothing of the game is taken down,
        // so the process ends as it stands (a leak check at exit would report
        // every window still up as lost).
        std::fflush(stdout);
        std::fflush(stderr);
        std::_Exit(status);
    }
}

void Bench::checkCaptions() {
    if (d.game().ended()) return;
    for (const Form* f : d.game().forms())
        if (f->Visible())
            for (const QString& line : cutCaptions(*f, true))
                captionsCut_.insert(line);
}

void Bench::checkRepaints() {
    ++turns_;
    if (!repaintFault_.isEmpty() || d.game().ended()) return;
    for (const Form* f : d.game().forms()) {
        if (!f->Visible()) continue;
        PartialCanvas& canvas = canvases_[f];
        if (canvas.look(*f, opt_.devicePixelRatio).isEmpty()) continue;
        ++repaintsChecked_;
        const QImage whole = renderForm(*f, opt_);
        if (whole == canvas.image()) continue;
        QRect differs;
        for (int y = 0; y < whole.height(); ++y)
            for (int x = 0; x < whole.width(); ++x)
                if (whole.pixel(x, y) != canvas.image().pixel(x, y)) differs |= QRect(x, y, 1, 1);
        repaintFault_ =
            QStringLiteral("%1 at turn %2: drawn only where it changed, it differs from the whole "
                           "window drawn afresh within %3,%4 %5x%6")
                .arg(f->name())
                .arg(turns_)
                .arg(differs.x())
                .arg(differs.y())
                .arg(differs.width())
                .arg(differs.height());
        return;
    }
}

int Bench::run(const QStringList& args) {
    d.host().onUnexpectedBox = [this](const BoxRecord& b) {
        ++unscriptedBoxes_;
        std::fprintf(stderr, "box: %s — %s (answered by default)\n", qUtf8Printable(b.title),
            qUtf8Printable(oneLine(b.text)));
    };
    try {
        Args a(args);
        runCommands(a);
        return finish();
    } catch (const Usage& u) {
        std::fflush(stdout);
        std::fprintf(stderr, "voraxiade-shot: %s: %s\n", qUtf8Printable(u.what), qUtf8Printable(u.arg));
        return 2;
    }
}

void Bench::runCommands(Args& a) {
    while (!a.atEnd()) {
        const QString cmd = a.take("command");
        if (!(starting(cmd, a) || playing(cmd, a) || boxes(cmd, a) || state(cmd, a) || printing(cmd, a) ||
                scripts(cmd, a) || rendering(cmd, a)))
            throw Usage{QStringLiteral("unknown command"), cmd};
    }
}

// --- starting ----------------------------------------------------------------

void Bench::ensureStarted() {
    if (started_) return;
    started_ = true;
    d.startAtHouse();
}

bool Bench::starting(const QString& cmd, Args& a) {
    if (cmd == QLatin1String("--lang")) {
        const QString language = a.take("fr|en");
        if (!availableLanguages().contains(language)) throw Usage{QStringLiteral("bad value"), language};
        // A window's texts are made with it: the language comes before any window.
        if (!d.game().forms().empty())
            throw Usage{QStringLiteral("--lang comes before the play starts"), language};
        if (!useLanguage(language)) throw Usage{QStringLiteral("cannot load the language"), language};
    } else if (cmd == QLatin1String("--intro")) {
        started_ = true;
        d.start();
    } else if (cmd == QLatin1String("--house")) {
        started_ = true;
        d.startAtHouse();
    } else if (cmd == QLatin1String("--show")) {
        const QString name = a.take("FORM");
        ensureStarted();
        Form& f = window(name);
        // As a scene hands over to the next: it hides itself, then shows the other.
        d.game().dispatch([&] {
            Form* active = d.game().activeForm();
            if (active == &f) return;
            if (active) active->hide();
            f.show();
        });
        d.advance(0); // what falls due at once runs, as after a key press
    } else {
        return false;
    }
    return true;
}

// --- playing -----------------------------------------------------------------

bool Bench::playing(const QString& cmd, Args& a) {
    if (cmd == QLatin1String("--advance")) {
        d.advance(a.takeInt("MS"));
    } else if (cmd == QLatin1String("--wake-as-the-program")) {
        d.wakeAsTheProgram();
    } else if (cmd == QLatin1String("--time")) {
        const QString s = a.take("HH:MM:SS");
        const QTime t = QTime::fromString(s, QStringLiteral("HH:mm:ss"));
        if (!t.isValid()) throw Usage{QStringLiteral("bad time"), s};
        d.setTimeOfDay(t);
    } else if (cmd == QLatin1String("--key")) {
        const QStringList parts = a.take("CODE[xN]").split(QLatin1Char('x'));
        if (parts.size() > 2) throw Usage{QStringLiteral("bad value"), parts.join(QLatin1Char('x'))};
        d.key(Args::toInt(parts[0]), parts.size() > 1 ? Args::toInt(parts[1]) : 1);
    } else if (cmd == QLatin1String("--click")) {
        d.click(control(a.take("FORM.CONTROL")));
    } else if (cmd == QLatin1String("--drag")) {
        Control& from = control(a.take("FORM.CONTROL"));
        Control& to = control(a.take("FORM.CONTROL"));
        d.drag(from, to);
    } else if (cmd == QLatin1String("--move")) {
        d.moveTo(control(a.take("FORM.CONTROL")));
    } else if (cmd == QLatin1String("--click-at") || cmd == QLatin1String("--move-at")) {
        Form& f = window(a.take("FORM"));
        const int x = a.takeInt("X");
        const int y = a.takeInt("Y");
        if (cmd == QLatin1String("--click-at"))
            d.clickAt(f, x, y);
        else
            d.moveAt(f, x, y);
    } else if (cmd == QLatin1String("--press-at")) {
        Form& f = window(a.take("FORM"));
        const int x = a.takeInt("X");
        const int y = a.takeInt("Y");
        const int b = a.takeInt("BUTTON");
        if (b != 1 && b != 2 && b != 4) throw Usage{QStringLiteral("bad button"), QString::number(b)};
        d.pressAt(f, x, y, MouseButton(b));
    } else if (cmd == QLatin1String("--drag-at")) {
        Form& f = window(a.take("FORM"));
        const int x1 = a.takeInt("X1");
        const int y1 = a.takeInt("Y1");
        const int x2 = a.takeInt("X2");
        const int y2 = a.takeInt("Y2");
        d.dragAt(f, x1, y1, x2, y2);
    } else {
        return false;
    }
    return true;
}

// --- boxes -------------------------------------------------------------------

bool Bench::boxes(const QString& cmd, Args& a) {
    if (cmd == QLatin1String("--answer")) {
        d.host().answer(a.takeInt("N"));
    } else if (cmd == QLatin1String("--answer-text")) {
        d.host().answerInput(a.take("TEXT"));
    } else if (cmd == QLatin1String("--cancel")) {
        d.host().answerInput(QString()); // a cancelled input box gives the empty text
    } else if (cmd == QLatin1String("--expect-ending")) {
        expectedEnding_ = a.take("closing|game-over");
        if (expectedEnding_ != QLatin1String("closing") && expectedEnding_ != QLatin1String("game-over"))
            throw Usage{QStringLiteral("bad value"), expectedEnding_};
    } else if (cmd == QLatin1String("--boxes")) {
        d.host().onAnswered = [](const BoxRecord& b) {
            say(oneLine(b.title) + QLatin1String(" | ") + oneLine(b.text) + QLatin1String(" | ") +
                oneLine(b.answer));
        };
    } else {
        return false;
    }
    return true;
}

// --- state -------------------------------------------------------------------

bool Bench::state(const QString& cmd, Args& a) {
    if (cmd == QLatin1String("--set")) {
        const QString target = a.take("FORM.CONTROL.PROP");
        setProperty(target, a.take("VALUE"));
    } else if (cmd == QLatin1String("--flag")) {
        setFlag(a.take("NAME=VALUE"));
    } else if (cmd == QLatin1String("--vie")) {
        setVie(a.takeInt("N"));
    } else {
        return false;
    }
    return true;
}

void Bench::setProperty(const QString& target, const QString& value) {
    const qsizetype dot = target.lastIndexOf(QLatin1Char('.'));
    if (dot < 0) throw Usage{QStringLiteral("no such control"), target};
    Control& c = control(target.left(dot));
    const QString prop = target.mid(dot + 1);
    const int v = Args::toInt(value);
    using Setter = void (Control::*)(int);
    static const std::pair<const char*, Setter> geometry[] = {{"left", &Control::setLeft},
        {"top", &Control::setTop}, {"width", &Control::setWidth}, {"height", &Control::setHeight}};
    for (const auto& [name, setter] : geometry) {
        if (prop != QLatin1String(name)) continue;
        d.game().dispatch([&, setter = setter] { (c.*setter)(v); });
        return;
    }
    const bool isVisible = prop == QLatin1String("visible");
    if (!isVisible && prop != QLatin1String("enabled"))
        throw Usage{QStringLiteral("no such property"), target};
    if (v != 0 && v != 1) throw Usage{QStringLiteral("bad value"), value};
    d.game().dispatch([&] {
        if (isVisible)
            c.setVisible(v != 0);
        else if (c.kind() == ControlKind::Timer)
            static_cast<Timer&>(c).setEnabled(v != 0); // a timer starts or stops with it
        else
            c.setEnabled(v != 0);
    });
}

void Bench::setVie(int v) {
    Game& g = d.game();
    // The house starts the game with ten lives when it loads: it loads first,
    // so that the lives set here are the ones that stay.
    g.window(WindowNo::Form1);
    g.dispatch([&] { g.setVie(v); }); // every badge shows it
}

void Bench::setFlag(const QString& assignment) {
    const qsizetype eq = assignment.indexOf(QLatin1Char('='));
    if (eq < 0) throw Usage{QStringLiteral("bad value"), assignment};
    const QString name = assignment.left(eq);
    const int v = Args::toInt(assignment.mid(eq + 1));
    Game& g = d.game();
    if (name == QLatin1String("Vie")) {
        setVie(v);
        return;
    }
    using Byte = Var<std::uint8_t> Module1State::*;
    static const std::pair<const char*, Byte> bytes[] = {{"ObjChain", &Module1State::ObjChain},
        {"ObjChapeau", &Module1State::ObjChapeau}, {"ObjDynamite", &Module1State::ObjDynamite},
        {"ObjAllumeur", &Module1State::ObjAllumeur}, {"ChapeauMis", &Module1State::ChapeauMis},
        {"VetBonnet", &Module1State::VetBonnet}, {"VetChandail", &Module1State::VetChandail},
        {"VetPentalon", &Module1State::VetPentalon}, {"DejaVisite", &Module1State::DejaVisite},
        {"Decompte", &Module1State::Decompte}};
    for (const auto& [flag, member] : bytes) {
        if (name != QLatin1String(flag)) continue;
        if (v < 0 || v > 255) throw Usage{QStringLiteral("bad value"), assignment}; // a byte
        g.dispatch([&, member = member] { g.Module1.*member = std::uint8_t(v); });
        return;
    }
    // The story's step, by the number the game stores (19: the story is over).
    if (name == QLatin1String("Etape")) {
        if (v < 0 || v > stateNumber(histoire::HistoireFinie))
            throw Usage{QStringLiteral("bad value"), assignment};
        g.dispatch([&] { g.Module1.Etape = stateFromNumber<histoire::Etape>(std::uint8_t(v)); });
        return;
    }
    throw Usage{QStringLiteral("no such flag"), name};
}

// --- printing ----------------------------------------------------------------

bool Bench::printing(const QString& cmd, Args& a) {
    if (cmd == QLatin1String("--dump")) {
        dump(window(a.take("FORM")));
    } else if (cmd == QLatin1String("--print-active")) {
        printActive_ = true;
    } else {
        return false;
    }
    return true;
}

void Bench::dump(const Form& f) {
    for (const Control* c : f.controls()) {
        QStringList row;
        row << (c->Index() >= 0 ? QStringLiteral("%1(%2)").arg(c->name()).arg(c->Index()) : c->name());
        for (int v : {int(c->Visible()), int(c->Enabled()), c->Left(), c->Top(), c->Width(), c->Height()})
            row << QString::number(v);
        switch (c->kind()) {
        case ControlKind::Label:
            row << oneLine(static_cast<const Label*>(c)->Caption());
            break;
        case ControlKind::CommandButton:
            row << oneLine(static_cast<const CommandButton*>(c)->Caption());
            break;
        case ControlKind::Frame:
            row << oneLine(static_cast<const Frame*>(c)->Caption());
            break;
        case ControlKind::VScrollBar:
            row << QString::number(static_cast<const VScrollBar*>(c)->Value());
            break;
        case ControlKind::OptionButton: {
            const auto* o = static_cast<const OptionButton*>(c);
            row << oneLine(o->Caption()) << QString::number(int(o->Value()));
            break;
        }
        default:
            break; // pictures, shapes, lines and timers have no text
        }
        say(row.join(QLatin1Char('\t')));
    }
}

// --- scripts -----------------------------------------------------------------

bool Bench::scripts(const QString& cmd, Args& a) {
    if (cmd != QLatin1String("--script")) return false;
    const QString path = a.take("FILE");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) throw Usage{QStringLiteral("cannot read"), path};
    if (scriptDepth_ >= 16) throw Usage{QStringLiteral("scripts call each other too deep"), path};
    ++scriptDepth_;
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    for (qsizetype n = 0; n < lines.size(); ++n) {
        // Each line stands alone: an option never takes its arguments from the next.
        Args line(scriptLine(lines[n]));
        try {
            runCommands(line);
        } catch (Usage& u) {
            u.arg +=
                QLatin1String(" (") + path + QLatin1Char(':') + QString::number(n + 1) + QLatin1Char(')');
            throw;
        }
    }
    --scriptDepth_;
    return true;
}

// --- rendering ---------------------------------------------------------------

bool Bench::rendering(const QString& cmd, Args& a) {
    if (cmd == QLatin1String("--window")) {
        window_ = a.take("FORM");
    } else if (cmd == QLatin1String("--sampler")) {
        sampler_ = std::make_unique<SamplerForm>(d.game());
    } else if (cmd == QLatin1String("--outline")) {
        opt_.outlines = true;
    } else if (cmd == QLatin1String("--scale")) {
        const QString s = a.take("S");
        bool ok = false;
        opt_.devicePixelRatio = s.toDouble(&ok);
        if (!ok || opt_.devicePixelRatio <= 0) throw Usage{QStringLiteral("bad value"), s};
    } else if (cmd == QLatin1String("--crop")) {
        const QStringList v = a.take("X,Y,W,H").split(QLatin1Char(','));
        if (v.size() != 4) throw Usage{QStringLiteral("bad value"), v.join(QLatin1Char(','))};
        crop_ = QRect(Args::toInt(v[0]), Args::toInt(v[1]), Args::toInt(v[2]), Args::toInt(v[3]));
    } else if (cmd == QLatin1String("--out")) {
        out_ = a.take("FILE.png");
    } else if (cmd == QLatin1String("--check-repaints")) {
        checkingRepaints_ = true;
        d.host().onTurn = [this] { onTurn(); };
    } else if (cmd == QLatin1String("--stop-at-dot")) {
        stopAtDot_ = a.takeInt("N");
        if (stopAtDot_ < 1) throw Usage{QStringLiteral("bad value"), QString::number(stopAtDot_)};
        d.host().onTurn = [this] { onTurn(); };
    } else if (cmd == QLatin1String("--check-captions")) {
        checkingCaptions_ = true;
        d.host().onTurn = [this] { onTurn(); };
    } else {
        return false;
    }
    return true;
}

int Bench::finish() {
    if (checkingCaptions_) {
        if (!captionsCut_.empty()) {
            std::fflush(stdout);
            for (const QString& line : captionsCut_)
                std::fprintf(stderr, "voraxiade-shot: caption cut: %s\n", qUtf8Printable(oneLine(line)));
            return 1;
        }
        say(QStringLiteral("captions checked: every one shows whole"));
    }
    if (checkingRepaints_) {
        if (!repaintFault_.isEmpty()) {
            std::fflush(stdout);
            std::fprintf(stderr, "voraxiade-shot: %s\n", qUtf8Printable(repaintFault_));
            return 1;
        }
        say(QStringLiteral("repaints checked: %1 in %2 turns, every one as the whole window")
                .arg(repaintsChecked_)
                .arg(turns_));
    }
    if (printActive_) {
        const Form* active = d.game().activeForm();
        say(active ? oneLine(active->Caption()) : QStringLiteral("(none)"));
    }
    if (!expectedEnding_.isEmpty()) {
        // Told by the game's state, not by the box's words: the same in every language.
        const Fin wanted = expectedEnding_ == QLatin1String("closing") ? Fin::MessageDeFin : Fin::PlusDeVie;
        if (!d.game().ended() || d.game().fin() != wanted || unscriptedBoxes_ > 0) {
            std::fflush(stdout);
            std::fprintf(stderr, "voraxiade-shot: the game did not end by %s (%s, %d box(es) unscripted)\n",
                qUtf8Printable(expectedEnding_), d.game().ended() ? "ended" : "still running",
                unscriptedBoxes_);
            if (d.game().ended()) say(QStringLiteral("ended"));
            return 1;
        }
    }
    if (d.game().ended()) {
        say(QStringLiteral("ended"));
        return 0;
    }
    if (out_.isEmpty()) return 0;
    const Form* f = sampler_.get();
    if (!f && !window_.isEmpty()) f = &window(window_);
    if (!f) f = d.game().activeForm();
    if (!f) throw Usage{QStringLiteral("no window to render"), QStringLiteral("(none active)")};
    QImage img = renderForm(*f, opt_);
    if (!crop_.isNull()) {
        const qreal s = opt_.devicePixelRatio;
        img = img.copy(QRect(crop_.topLeft() * s, crop_.size() * s));
    }
    if (!img.save(out_)) throw Usage{QStringLiteral("cannot write"), out_};
    say(out_ + QLatin1String(": ") + f->name() + QLatin1Char(' ') + QString::number(img.width()) +
        QLatin1Char('x') + QString::number(img.height()));
    return 0;
}

// --- names -------------------------------------------------------------------

Form& Bench::window(const QString& name) {
    if (sampler_ && name == QLatin1String("Sampler")) return *sampler_;
    Form* f = d.form(name);
    if (!f) throw Usage{QStringLiteral("no such window"), name};
    return *f;
}

Control& Bench::control(const QString& name) {
    // Control names may carry accented letters (EtiPoignée).
    static const QRegularExpression re(
        QStringLiteral("^(\\w+)\\.(\\w+)(?:\\((\\d+)\\))?$"), QRegularExpression::UseUnicodePropertiesOption);
    const auto m = re.match(name);
    if (!m.hasMatch()) throw Usage{QStringLiteral("no such control"), name};
    Control* c =
        window(m.captured(1)).find(m.captured(2), m.captured(3).isEmpty() ? -1 : m.captured(3).toInt());
    if (!c) throw Usage{QStringLiteral("no such control"), name};
    return *c;
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // The language the game itself would choose on this desktop; --lang may change it.
    useLanguage(desktopLanguage());
    Bench bench;
    const int status = bench.run(app.arguments().mid(1));
    std::fflush(stdout);
    return status;
}
