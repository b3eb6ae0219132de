#include "Picture.h"

#include <QFile>
#include <QPainter>
#include <QRegularExpression>
#include <QResource>
#include <QSvgRenderer>
#include <QtGlobal>
#include <list>
#include <unordered_map>

namespace vx {

namespace {
bool opaque(const QImage& img) {
    for (int y = 0; y < img.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x)
            if (qAlpha(line[x]) != 255) return false;
    }
    return true;
}
std::size_t bytesOf(const QImage& img) {
    return std::size_t(img.sizeInBytes());
}

// The latest rasters drawn, the most recent first, within the budget; and the
// bytes of every raster alive.
struct Recent {
    std::list<Raster> order;
    std::unordered_map<const QImage*, std::list<Raster>::iterator> where;
    std::size_t bytes = 0;
    std::size_t budget = 4u << 20; // a scene's pictures at their own size
    std::size_t alive = 0;

    void use(const Raster& r) {
        if (auto it = where.find(r.get()); it != where.end()) {
            order.splice(order.begin(), order, it->second);
        } else {
            order.push_front(r);
            where.emplace(r.get(), order.begin());
            bytes += bytesOf(*r);
        }
        trim();
    }
    void trim() {
        // The one just drawn stays, however large.
        while (bytes > budget && order.size() > 1) {
            const Raster& last = order.back();
            bytes -= bytesOf(*last);
            where.erase(last.get());
            order.pop_back();
        }
    }
};

Recent& recent() {
    static auto* r = new Recent; // outlives every raster, those of windows gone at exit included
    return *r;
}

} // namespace

void Asset::setRasterBudget(std::size_t bytes) {
    recent().budget = bytes;
    recent().trim();
}

std::size_t Asset::rasterBudget() {
    return recent().budget;
}

std::size_t Asset::rasterBytes() {
    return recent().alive;
}

Raster Asset::raster(QSize dev) const {
    auto key = std::make_pair(dev.width(), dev.height());
    auto it = rasters_.find(key);
    if (it != rasters_.end()) {
        if (Raster r = it->second.lock()) {
            recent().use(r);
            return r;
        }
    }
    QImage img(dev.expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QSvgRenderer renderer(path_);
    if (renderer.isValid()) {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        renderer.render(&p, QRectF(0, 0, dev.width(), dev.height()));
    }
    // A picture that covers all of its rectangle (a scene's background) is kept
    // opaque: drawing it is then a plain copy, with nothing to blend.
    if (opaque(img)) img = std::move(img).convertToFormat(QImage::Format_RGB32);
    const std::size_t bytes = bytesOf(img);
    recent().alive += bytes;
    Raster r(new QImage(std::move(img)), [bytes](const QImage* gone) {
        recent().alive -= bytes;
        delete gone;
    });
    rasters_[key] = r;
    recent().use(r);
    return r;
}

bool Asset::showsAt(int x, int y) const {
    // Kept for as long as the picture lives: the pointer asks at every move, and
    // the budget of the rasters must not send it back to the renderer each time.
    // Only whether each pixel shows is kept, not the raster itself, which goes
    // with the windows that draw it.
    if (hitSize_.isEmpty()) {
        const Raster r = raster(size_);
        hitSize_ = r->size();
        hitMask_.assign(std::size_t(hitSize_.width()) * std::size_t(hitSize_.height()), false);
        for (int v = 0; v < hitSize_.height(); ++v) {
            const auto* line = reinterpret_cast<const QRgb*>(r->constScanLine(v));
            for (int u = 0; u < hitSize_.width(); ++u)
                hitMask_[std::size_t(v) * std::size_t(hitSize_.width()) + std::size_t(u)] =
                    qAlpha(line[u]) >= 64;
        }
    }
    if (x < 0 || y < 0 || x >= hitSize_.width() || y >= hitSize_.height()) return false;
    return hitMask_[std::size_t(y) * std::size_t(hitSize_.width()) + std::size_t(x)];
}

QSize AssetStore::readSvgSize(const QByteArray& data) {
    // Only the root element is needed: width="W" height="H".
    const int end = data.indexOf('>', data.indexOf("<svg"));
    const QString head = QString::fromUtf8(data.left(end < 0 ? 2048 : end + 1));
    static const QRegularExpression w(QStringLiteral("\\swidth=\"([0-9.]+)"));
    static const QRegularExpression h(QStringLiteral("\\sheight=\"([0-9.]+)"));
    const auto mw = w.match(head);
    const auto mh = h.match(head);
    if (!mw.hasMatch() || !mh.hasMatch()) return {};
    return QSize(qRound(mw.captured(1).toDouble()), qRound(mh.captured(1).toDouble()));
}

std::shared_ptr<const Asset> AssetStore::asset(const QString& path) {
    auto it = assets_.find(path);
    if (it != assets_.end()) return it->second;
    QSize size;
    QFile f(path);
    if (f.open(QIODevice::ReadOnly)) size = readSvgSize(f.read(4096));
    // A path that names no picture is a fault of the code that names it: stop
    // here with its name rather than draw nothing.
    if (!size.isValid() || size.isEmpty())
        qFatal("no picture at %s (missing, or without width and height)", qPrintable(path));
    auto a = std::make_shared<const Asset>(path, size);
    assets_.emplace(path, a);
    return a;
}

Picture AssetStore::load(const QString& path) {
    return Picture(asset(path));
}

} // namespace vx
