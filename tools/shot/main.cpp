// voraxiade-shot: renders a game window in a given state to PNG, with the game's
// own painter, on the headless front end.
//
//   voraxiade-shot [commands…] --out FILE.png
// Commands run in order:
//   --intro                start on the introduction
//   --house                skip the introduction (the usual start)
//   --advance MS           let game time pass
//   --key CODE[xN]         press a key (37 left, 38 up, 39 right, 40 down, 32 space)
//   --click FORM.CONTROL[(i)]   click a control at its centre
//   --drag FORM.A[(i)] FORM.B[(j)]  drag one control onto another
//   --answer N             answer the next box with N (1 OK, 6 Yes, 7 No)
//   --set FORM.CONTROL.visible 0|1
//   --vie N                set the lives
//   --window FORM          the window to render (default: the active one)
//   --sampler              render the test window with one control of each kind
//   --outline              outline every control's rectangle
//   --scale S              device pixel ratio (default 1)
//   --crop X,Y,W,H         keep only that part (pixels at scale 1)
#include "SamplerForm.h"
#include "toolkit/Form.h"
#include "frontend/headless/Headless.h"
#include "frontend/painter/Painter.h"

#include <QGuiApplication>
#include <QRegularExpression>
#include <cstdio>

using namespace vx;

namespace {

Control* findControl(Driver& d, const QString& spec) {
    static const QRegularExpression re(QStringLiteral("^(\\w+)\\.([\\wé]+)(?:\\((\\d+)\\))?$"));
    const auto m = re.match(spec);
    if (!m.hasMatch()) return nullptr;
    Form* f = d.form(m.captured(1));
    if (!f) return nullptr;
    return f->find(m.captured(2), m.captured(3).isEmpty() ? -1 : m.captured(3).toInt());
}

int fail(const char* what, const QString& arg) {
    std::fprintf(stderr, "voraxiade-shot: %s: %s\n", what, qPrintable(arg));
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    Driver d;
    d.host().onUnexpectedBox = [](const BoxRecord& b) {
        std::fprintf(stderr, "box: %s — %s (answered by default)\n", qPrintable(b.title), qPrintable(b.text));
    };
    PaintOptions opt;
    QString out, window;
    QRect crop;
    std::unique_ptr<SamplerForm> sampler;
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        auto next = [&]() -> QString { return i + 1 < args.size() ? args[++i] : QString(); };
        if (a == QLatin1String("--intro")) {
            d.start();
        } else if (a == QLatin1String("--house")) {
            d.startAtHouse();
        } else if (a == QLatin1String("--advance")) {
            d.advance(next().toInt());
        } else if (a == QLatin1String("--key")) {
            const QStringList parts = next().split(QLatin1Char('x'));
            d.key(parts.value(0).toInt(), parts.size() > 1 ? parts[1].toInt() : 1);
        } else if (a == QLatin1String("--click")) {
            const QString spec = next();
            Control* c = findControl(d, spec);
            if (!c) return fail("no such control", spec);
            d.click(*c);
        } else if (a == QLatin1String("--drag")) {
            const QString s1 = next(), s2 = next();
            Control* c1 = findControl(d, s1);
            Control* c2 = findControl(d, s2);
            if (!c1 || !c2) return fail("no such control", s1 + QLatin1Char(' ') + s2);
            d.drag(*c1, *c2);
        } else if (a == QLatin1String("--answer")) {
            d.host().answer(next().toInt());
        } else if (a == QLatin1String("--set")) {
            const QString spec = next();
            const int v = next().toInt();
            const int dot = spec.lastIndexOf(QLatin1Char('.'));
            Control* c = findControl(d, spec.left(dot));
            if (!c) return fail("no such control", spec);
            if (spec.mid(dot + 1) == QLatin1String("visible")) c->setVisible(v != 0);
        } else if (a == QLatin1String("--vie")) {
            d.game().setVie(next().toInt());
        } else if (a == QLatin1String("--window")) {
            window = next();
        } else if (a == QLatin1String("--sampler")) {
            sampler = std::make_unique<SamplerForm>(d.game());
        } else if (a == QLatin1String("--outline")) {
            opt.outlines = true;
        } else if (a == QLatin1String("--scale")) {
            opt.devicePixelRatio = next().toDouble();
        } else if (a == QLatin1String("--crop")) {
            const QStringList v = next().split(QLatin1Char(','));
            if (v.size() == 4) crop = QRect(v[0].toInt(), v[1].toInt(), v[2].toInt(), v[3].toInt());
        } else if (a == QLatin1String("--out")) {
            out = next();
        } else {
            return fail("unknown command", a);
        }
    }
    if (out.isEmpty()) return fail("missing", QStringLiteral("--out FILE.png"));
    const Form* f = sampler ? sampler.get() : nullptr;
    if (!f && !window.isEmpty()) f = d.form(window);
    if (!f) f = d.game().activeForm();
    if (!f) return fail("no window to render", window);
    QImage img = renderForm(*f, opt);
    if (!crop.isNull()) {
        const qreal s = opt.devicePixelRatio;
        img = img.copy(QRect(crop.topLeft() * s, crop.size() * s));
    }
    if (!img.save(out)) return fail("cannot write", out);
    std::printf("%s: %s %dx%d\n", qPrintable(out), qPrintable(f->name()), img.width(), img.height());
    return 0;
}
