// A window's picture kept up to date, drawn again only where it changed, and
// a whole window rendered to an image.
#include "Painter.h"
#include "PaintingParts.h"
#include "toolkit/Form.h"

#include <QPainter>

namespace vx {

using namespace painting;

namespace painting {

// Paints onto an image in its device pixels, at `scale` device pixels to the
// window's pixel. The image's own ratio is set aside meanwhile: with the whole
// scale in the painter, a picture is put on the device with no transform at all.
void paintOnImage(QImage& img, const Form& form, PaintOptions o, qreal scale, const QRegion* area) {
    const qreal ratio = img.devicePixelRatio();
    img.setDevicePixelRatio(1);
    {
        QPainter p(&img);
        if (scale != 1) p.scale(scale, scale);
        o.devicePixelRatio = scale;
        paintForm(p, form, o, area);
    }
    img.setDevicePixelRatio(ratio);
}

} // namespace painting

namespace {

// Dots added over a window drawn as it stood: each drawn over what is there,
// the last thing drawn, as a whole repaint draws it (in the same bands, never
// cut across).
void paintNewDots(QImage& img, const Form& form, std::size_t from, qreal scale) {
    const qreal ratio = img.devicePixelRatio();
    img.setDevicePixelRatio(1);
    {
        QPainter p(&img);
        if (scale != 1) p.scale(scale, scale);
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setRenderHint(QPainter::TextAntialiasing, true);
        p.setRenderHint(QPainter::SmoothPixmapTransform, true);
        p.setPen(Qt::NoPen);
        const QRect whole(QPoint(0, 0), form.clientSizePx());
        const auto& dots = form.dots();
        for (std::size_t i = from; i < dots.size(); ++i)
            for (const QRect& b : bands(dotArea(form, dots[i]) & whole, scale)) {
                p.save();
                p.setClipRect(b, Qt::IntersectClip);
                paintDot(p, form, dots[i]);
                p.restore();
            }
    }
    img.setDevicePixelRatio(ratio);
}

} // namespace

QRegion PartialCanvas::look(const Form& form, qreal dpr, qreal scale) {
    const QSize device = form.clientSizePx() * (dpr * scale);
    if (image_.size() != device || image_.devicePixelRatio() != dpr) {
        // Opaque, so that putting it on the screen is a plain copy.
        image_ = QImage(device, QImage::Format_RGB32);
        image_.setDevicePixelRatio(dpr);
        image_.fill(Qt::black);
        tracker_.reset();
    }
    const QRegion area = tracker_.take(form);
    if (area.isEmpty()) return area;
    if (tracker_.newDotsFrom() != RepaintTracker::kNoNewDots) {
        paintNewDots(image_, form, tracker_.newDotsFrom(), dpr * scale);
        return area;
    }
    // Drawn whole: what it held for pictures it no longer shows (or at a size it
    // no longer uses) goes, once drawn with what it shows now.
    const bool whole = area == QRegion(QRect(QPoint(0, 0), form.clientSizePx()));
    RasterHold fresh;
    fresh.setLargest(hold_.largest());
    PaintOptions o;
    o.hold = whole ? &fresh : &hold_;
    paintOnImage(image_, form, o, dpr * scale, &area);
    if (whole) hold_ = std::move(fresh);
    return area;
}

void PartialCanvas::release() {
    image_ = QImage();
    tracker_.reset();
    hold_.clear();
}

QImage renderForm(const Form& form, const PaintOptions& o) {
    // Opaque, as a window's own picture is: the very same drawing.
    const QSize size = form.clientSizePx() * o.devicePixelRatio;
    QImage img(size, QImage::Format_RGB32);
    img.setDevicePixelRatio(o.devicePixelRatio);
    img.fill(Qt::black);
    paintOnImage(img, form, o, o.devicePixelRatio, nullptr);
    return img;
}

} // namespace vx
