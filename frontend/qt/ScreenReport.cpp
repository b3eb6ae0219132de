#include "ScreenReport.h"

#include "QtFrontEnd.h"
#include "WakeTimer.h"
#include "toolkit/Control.h"
#include "toolkit/Form.h"
#include "toolkit/Runtime.h"

#include <QApplication>
#include <QSaveFile>

namespace vx {

namespace {

// One line of the report holds one text: its line breaks and tabs are spaces.
QString oneLine(QString s) {
    s.replace(QLatin1Char('\t'), QLatin1Char(' '));
    s.replace(QLatin1String("\r\n"), QLatin1String("\\n"));
    s.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    s.replace(QLatin1Char('\r'), QLatin1String("\\n"));
    return s;
}

QString controlName(const Control& c) {
    return c.Index() >= 0 ? QStringLiteral("%1(%2)").arg(c.name()).arg(c.Index()) : c.name();
}

// A control's text and colour as the player sees them: its caption (a label, a
// button, a frame, an option button and whether it is chosen), a scroll bar's
// value; a label's colour as 0xBBGGRR, whether a picture holds one.
QString shownText(const Control& c, QString& colour) {
    switch (c.kind()) {
    case ControlKind::Image:
        colour = static_cast<const Image&>(c).picture().isNull() ? QStringLiteral("empty") : QStringLiteral("picture");
        return {};
    case ControlKind::Label: {
        const auto& l = static_cast<const Label&>(c);
        colour = QString::number(l.BackColor().value(), 16);
        return oneLine(l.Caption());
    }
    case ControlKind::CommandButton:
        return oneLine(static_cast<const CommandButton&>(c).Caption());
    case ControlKind::Frame:
        return oneLine(static_cast<const Frame&>(c).Caption());
    case ControlKind::OptionButton: {
        const auto& o = static_cast<const OptionButton&>(c);
        return oneLine(o.Caption()) + QLatin1Char('\t') + QString::number(int(o.Value()));
    }
    case ControlKind::VScrollBar:
        return QString::number(static_cast<const VScrollBar&>(c).Value());
    default:
        return {};
    }
}

} // namespace

std::unique_ptr<ScreenReport> ScreenReport::fromEnvironment(QtFrontEnd& fe) {
    const QString path = qEnvironmentVariable("VORAXIADE_SCREEN_REPORT");
    if (path.isEmpty()) return nullptr;
    return std::make_unique<ScreenReport>(fe, path);
}

ScreenReport::ScreenReport(QtFrontEnd& fe, QString path) : fe_(fe), path_(std::move(path)) {
    if (qApp) qApp->installEventFilter(this);
}

ScreenReport::~ScreenReport() {
    if (qApp) qApp->removeEventFilter(this);
}

bool ScreenReport::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::WindowActivate:
    case QEvent::WindowDeactivate:
        // Once the window system is done with it, in one look.
        if (watched->isWidgetType() && !lookQueued_) {
            lookQueued_ = true;
            QMetaObject::invokeMethod(
                this,
                [this] {
                    lookQueued_ = false;
                    look(fe_);
                },
                Qt::QueuedConnection);
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

// The file, one fact a line, tab-separated:
//   clock US                   the system's monotonic clock as the file is written
//   inputs N                   keys and mouse presses the game has taken so far
//   active FORM                the active game window, or -
//   focus FORM                 the game window that has the keyboard: a FORM, box, or -
//   box N OPEN SINCE_US        boxes opened so far; whether one is open now, since when
//   opened I TITLE TEXT        each box opened so far, in order
//   window FORM TITLE X Y SCALE WX WY WW WH   a shown window: its scene's top left
//                              on the screen, its screen pixels per scene pixel, and
//                              the window's own rectangle on the screen
//   control NAME ENABLED X Y W H LEFT TOP WIDTH HEIGHT COLOUR TEXT
//                              (COLOUR: a label's, or a picture's empty or picture)
//                              each shown control of that window: its rectangle on
//                              the screen (pixels), then in the scene (twips)
void ScreenReport::look(QtFrontEnd& fe) {
    QString out;
    out += QStringLiteral("inputs\t%1\n").arg(inputs_);
    const Form* active = fe.runtime().activeForm();
    out += QStringLiteral("active\t%1\n").arg(active ? active->name() : QStringLiteral("-"));
    QString focus = QStringLiteral("-");
    if (const QWidget* w = QApplication::activeWindow()) {
        focus = QStringLiteral("box");
        for (const Form* form : fe.runtime().forms())
            if (fe.widgetFor(*form) == w) focus = form->name();
    }
    out += QStringLiteral("focus\t%1\n").arg(focus);
    out += QStringLiteral("box\t%1\t%2\t%3\n").arg(boxes_.size()).arg(int(boxOpen_)).arg(boxOpenedUs_);
    for (qsizetype i = 0; i < boxes_.size(); ++i) out += QStringLiteral("opened\t%1\t%2\n").arg(i).arg(boxes_[i]);
    for (const Form* form : fe.runtime().forms()) {
        const FormWidget* w = fe.widgetFor(*form);
        if (!w || !w->isVisible()) continue;
        const QRectF scene = w->sceneRect();
        const qreal scale = scene.width() / form->clientSizePx().width();
        const QPointF at = w->mapToGlobal(scene.topLeft());
        const QPoint corner = w->mapToGlobal(QPoint(0, 0));
        out += QStringLiteral("window\t%1\t%2\t%3\t%4\t%5\t%6\t%7\t%8\t%9\n")
                   .arg(form->name(), oneLine(w->windowTitle()))
                   .arg(at.x())
                   .arg(at.y())
                   .arg(scale)
                   .arg(corner.x())
                   .arg(corner.y())
                   .arg(w->width())
                   .arg(w->height());
        for (const Control* c : form->controls()) {
            if (c->kind() == ControlKind::Timer || !c->shownInWindow()) continue;
            const qreal px = scale / kTwipsPerPixel;
            QString colour = QStringLiteral("-");
            const QString text = shownText(*c, colour);
            out += QStringLiteral("control\t%1\t%2\t%3\t%4\t%5\t%6\t%7\t%8\t%9\t%10\t%11\t%12\n")
                       .arg(controlName(*c))
                       .arg(int(c->enabledInWindow()))
                       .arg(qRound(at.x() + c->absLeft() * px))
                       .arg(qRound(at.y() + c->absTop() * px))
                       .arg(qRound(c->Width() * px))
                       .arg(qRound(c->Height() * px))
                       .arg(c->absLeft())
                       .arg(c->absTop())
                       .arg(c->Width())
                       .arg(c->Height())
                       .arg(colour, text);
        }
    }
    const QByteArray body = out.toUtf8();
    if (body == written_) return;
    written_ = body;
    // Written whole and put in place at once: a reader never sees half a file.
    QSaveFile file(path_);
    if (!file.open(QIODevice::WriteOnly)) return;
    file.write(QStringLiteral("clock\t%1\n").arg(WakeTimer::monotonicUs()).toUtf8());
    file.write(body);
    file.commit();
}

void ScreenReport::boxOpened(QtFrontEnd& fe, const QString& title, const QString& text) {
    boxes_ << oneLine(title) + QLatin1Char('\t') + oneLine(text);
    boxOpen_ = true;
    boxOpenedUs_ = WakeTimer::monotonicUs();
    look(fe);
}

void ScreenReport::boxClosed(QtFrontEnd& fe) {
    boxOpen_ = false;
    look(fe);
}

} // namespace vx
