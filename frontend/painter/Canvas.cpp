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

QRegion WindowPicture::look(const Form& form) {
    const QRegion area = tracker_.take(form);
    if (area.isEmpty()) return area;
    const std::size_t dots = tracker_.newDotsFrom();
    if (!whole_) {
        if (area_.isEmpty())
            dotsFrom_ = dots;
        else if ((dots == RepaintTracker::kNoNewDots) != (dotsFrom_ == RepaintTracker::kNoNewDots))
            // New dots go over the picture as it stands, an area is drawn
            // afresh with every dot in it: one gathered with the other (a
            // spark with a label that changes, before the window is painted),
            // the window is drawn whole, which never draws a dot twice.
            whole_ = true;
        // Dots gathered after dots: drawn from the first of them, in order.
    }
    area_ += area;
    return area;
}

QRegion WindowPicture::gathered(const Form& form) const {
    return whole_ ? QRegion(QRect(QPoint(0, 0), form.clientSizePx())) : area_;
}

void WindowPicture::draw(QImage& picture, const Form& form, qreal scale) {
    if (picture.constBits() != drawnOn_ || picture.size() != drawnSize_ ||
        picture.bytesPerLine() != drawnStride_ || scale != drawnScale_)
        whole_ = true;
    drawnOn_ = picture.constBits();
    drawnSize_ = picture.size();
    drawnStride_ = picture.bytesPerLine();
    drawnScale_ = scale;
    const QRegion all(QRect(QPoint(0, 0), form.clientSizePx()));
    if (area_ == all) whole_ = true;
    if (whole_) {
        // Drawn whole: what it held for pictures it no longer shows (or at a
        // size it no longer uses) goes, once drawn with what it shows now. A
        // device pixel the window's own does not reach (a scale's rounding) is
        // black, as in a window rendered afresh.
        picture.fill(Qt::black);
        RasterHold fresh;
        fresh.setLargest(hold_.largest());
        PaintOptions o;
        o.hold = &fresh;
        paintOnImage(picture, form, o, scale, &all);
        hold_ = std::move(fresh);
    } else if (area_.isEmpty()) {
        return;
    } else if (dotsFrom_ != RepaintTracker::kNoNewDots) {
        paintNewDots(picture, form, dotsFrom_, scale);
    } else {
        PaintOptions o;
        o.hold = &hold_;
        paintOnImage(picture, form, o, scale, &area_);
    }
    whole_ = false;
    area_ = QRegion();
    dotsFrom_ = RepaintTracker::kNoNewDots;
}

void WindowPicture::release() {
    tracker_.reset();
    hold_.clear();
    whole_ = true;
    area_ = QRegion();
    dotsFrom_ = RepaintTracker::kNoNewDots;
    drawnOn_ = nullptr;
}

QRegion PartialCanvas::look(const Form& form, qreal dpr, qreal scale) {
    const QSize device = form.clientSizePx() * (dpr * scale);
    if (image_.size() != device || image_.devicePixelRatio() != dpr) {
        // Opaque, so that putting it on the screen is a plain copy.
        image_ = QImage(device, QImage::Format_RGB32);
        image_.setDevicePixelRatio(dpr);
        picture_.release();
    }
    const QRegion area = picture_.look(form);
    if (area.isEmpty()) return area;
    picture_.draw(image_, form, dpr * scale);
    return area;
}

void PartialCanvas::release() {
    image_ = QImage();
    picture_.release();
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
