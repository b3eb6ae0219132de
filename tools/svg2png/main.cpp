// Renders SVG pictures with Qt SVG, the renderer the game itself uses, so that
// what an artist previews is exactly what a player will see.
// Usage: svg2png IN.svg OUT.png [scale]
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: svg2png IN.svg OUT.png [scale]\n");
        return 2;
    }
    // Read without the desktop's locale: "1.5" is one and a half on a French
    // desktop too (the C library would stop at the point there).
    const double scale = argc > 3 ? QByteArray(argv[3]).toDouble() : 1.0;
    QSvgRenderer r(QString::fromLocal8Bit(argv[1]));
    if (!r.isValid()) {
        std::fprintf(stderr, "invalid svg: %s\n", argv[1]);
        return 1;
    }
    const QSize size = r.defaultSize() * scale;
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    r.render(&p);
    p.end();
    return img.save(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
}
