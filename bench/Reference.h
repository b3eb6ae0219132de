// What the benchmarks measure the game against: the game's Qt front end as the
// program runs it, and bare Qt windows painting the same kind of picture with
// nothing of the game behind them.
#pragma once

#include "core/Game.h"
#include "frontend/qt/QtFrontEnd.h"

#include <QFontDatabase>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QWidget>
#include <memory>

namespace vx::bench {

// The Qt front end running the game, as the program does.
struct GameFrontEnd : QtFrontEnd {
    GameFrontEnd()
        : QtFrontEnd([](QtFrontEnd& fe) { return std::make_unique<Game>(fe, fe, fe, fe.entropy()); }) {}
    Game& game() { return static_cast<Game&>(runtime()); }
};

// A 732 × 549 window painting one SVG picture (the wolf's house's background),
// rasterised once at its first paint and drawn whole at every paint since.
class BareWindow : public QWidget {
public:
    BareWindow() {
        setFixedSize(732, 549);
        setAttribute(Qt::WA_OpaquePaintEvent);
        setWindowTitle(QStringLiteral("Bare window"));
    }
    bool painted = false;
    int paints = 0;

protected:
    void paintEvent(QPaintEvent*) override {
        if (cache_.isNull()) {
            QSvgRenderer r(QStringLiteral(":/assets/form1/background.svg"));
            cache_ = QImage(size() * devicePixelRatioF(), QImage::Format_ARGB32_Premultiplied);
            cache_.setDevicePixelRatio(devicePixelRatioF());
            QPainter cp(&cache_);
            r.render(&cp, QRectF(QPointF(), size())); // full screen: stretched to it
        }
        QPainter p(this);
        p.drawImage(0, 0, cache_);
        painted = true;
        ++paints;
    }

private:
    QImage cache_;
};

// The introduction's first picture without the game: a frameless 794 × 332
// window, black, with "Passer l'intro..." in the same font file, size and place.
// The wolf and the lines come in later from outside the window, so this black
// band and its one line are the whole of what the introduction first shows.
class BareIntroWindow : public QWidget {
public:
    BareIntroWindow() {
        setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
        setFixedSize(794, 332);
        setAttribute(Qt::WA_OpaquePaintEvent);
        setAttribute(Qt::WA_NoSystemBackground);
        setWindowTitle(QStringLiteral("Bare introduction"));
    }
    bool painted = false;

protected:
    void paintEvent(QPaintEvent*) override {
        // The font file is read when first needed, once a process, as the game does.
        static const QString family = [] {
            const int id = QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/Inter-Black.otf"));
            const QStringList families = QFontDatabase::applicationFontFamilies(id);
            return families.isEmpty() ? QString() : families.front();
        }();
        QPainter p(this);
        p.fillRect(rect(), Qt::black);
        QFont f(family);
        f.setWeight(QFont::Black);
        f.setPixelSize(16); // 12 points at 96 dpi
        f.setStyleStrategy(QFont::PreferAntialias);
        p.setFont(f);
        p.setPen(Qt::white);
        p.drawText(QRectF(22, 299, 194, 21), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
            QStringLiteral("Passer l'intro..."));
        painted = true;
    }
};

} // namespace vx::bench
