// What of a window must be drawn again since it was last looked at, and the
// pixels a control may touch.
#include "Painter.h"
#include "PaintingParts.h"
#include "toolkit/Form.h"
#include "toolkit/Runtime.h"
#include "toolkit/Text.h"

#include <QPainter>
#include <algorithm>

namespace vx {

using namespace painting;

QRect paintedBounds(const Control& c) {
    switch (c.kind()) {
    case ControlKind::Timer:
        return {};
    case ControlKind::Line: {
        const auto& l = static_cast<const Line&>(c);
        const auto px = [](int t) { return t / double(kTwipsPerPixel); };
        const QPointF offset =
            l.container() ? QPointF(px(l.container()->absLeft()), px(l.container()->absTop())) : QPointF();
        const int width =
            std::max(1, l.BorderWidth()) * (l.haloed() ? 3 : 1); // its halo's round caps included
        const qreal half = width / 2.0 + 1;
        return QRectF(QPointF(px(l.X1()), px(l.Y1())) + offset, QPointF(px(l.X2()), px(l.Y2())) + offset)
            .normalized()
            .adjusted(-half, -half, half, half)
            .toAlignedRect();
    }
    default: {
        // Antialiased edges may touch the pixel just outside; a card's shadow
        // falls past it to the lower right; a bare label's unbreakable line
        // spreads past its sides.
        const int shadow = c.skin() == Skin::Card ? kCardShadow : 0;
        QRectF r = rectOf(c);
        if (c.kind() == ControlKind::Label) r = r.united(labelCaptionRoom(static_cast<const Label&>(c)));
        return r.toAlignedRect().adjusted(-1, -1, 1 + shadow, 1 + shadow);
    }
    }
}

namespace {

// What a control's drawing touches within its bounds: a transparent label with
// no border draws nothing but its text, often a short line in a wide label (the
// introduction's growing sentences). Glyphs may reach past their advance, and a
// rim and shadow go round an outlined text: the margins are generous.
QRect inkBounds(const Control& c, const QRect& bounds) {
    if (c.kind() != ControlKind::Label) return bounds;
    const auto& l = static_cast<const Label&>(c);
    if (!l.transparent() || l.border()) return bounds;
    const QRectF r = labelCaptionRoom(l);
    if (l.Caption().isEmpty() || r.isEmpty()) return {};
    const CaptionLayout fit = fitCaption(gameFont(l.font()), r, textFlags(l.alignment()), l.Caption());
    const QFontMetricsF fm(fit.font);
    const QRectF text = captionLines(fit.font, fit.rect, textFlags(l.alignment()), l.Caption());
    const qreal mx = fm.height() * 0.5 + text.width() * 0.05 + 4, my = fm.height() * 0.5 + 4;
    return text.adjusted(-mx, -my, mx, my).toAlignedRect() & bounds;
}

} // namespace

QRegion RepaintTracker::take(const Form& form) {
    const QRect whole(QPoint(0, 0), form.clientSizePx());
    const auto& all = form.controls();
    const bool everything =
        form_ != &form || formVersion_ != form.paintVersion() || controls_.size() != all.size();
    QRegion damage;
    if (everything) controls_.assign(all.size(), Seen{});
    for (std::size_t i = 0; i < all.size(); ++i) {
        const Control& c = *all[i];
        Seen now;
        now.place = paintedBounds(c);
        now.shown = c.kind() != ControlKind::Timer && c.shownInWindow();
        now.version = c.paintVersion();
        const Seen& was = controls_[i];
        // Where its text lies is worked out again only when it changed.
        const bool same = !everything && was.version == now.version && was.place == now.place;
        now.bounds = same ? was.bounds : inkBounds(c, now.place);
        if (!everything) {
            if ((was.shown || now.shown) &&
                (was.shown != now.shown || was.bounds != now.bounds || was.version != now.version)) {
                if (was.shown) damage += was.bounds;
                if (now.shown) damage += now.bounds;
            }
        }
        controls_[i] = now;
    }
    const QRectF outlineNow = outlineRect(form);
    const QRect outline = outlineNow.isNull() ? QRect() : outlineNow.toAlignedRect().adjusted(-2, -2, 2, 2);
    if (!everything && outline != outline_) {
        damage += outline_;
        damage += outline;
    }
    outline_ = outline;
    const QRectF ringNow = focusRingRect(form);
    const QRect ring = ringNow.isNull() ? QRect() : ringNow.toAlignedRect().adjusted(-3, -3, 3, 3);
    if (!everything && ring != ring_) {
        damage += ring_;
        damage += ring;
    }
    ring_ = ring;
    // Dots are only ever added, or all wiped at once: only those added since
    // are looked at.
    const auto& now = form.dots();
    const bool added = !everything && dotsWiped_ == form.dotsWiped() && now.size() >= dots_.size();
    const std::size_t seen = dots_.size();
    newDotsFrom_ = kNoNewDots;
    if (!added && !everything)
        for (const QRect& r : dots_)
            damage += r;
    if (!added) dots_.clear();
    const std::size_t from = dots_.size();
    for (std::size_t i = from; i < now.size(); ++i)
        dots_.push_back(dotArea(form, now[i]));
    dotsWiped_ = form.dotsWiped();
    form_ = &form;
    formVersion_ = form.paintVersion();
    if (everything) return QRegion(whole);
    // (Under the pause's veil they would be drawn over it: not so.)
    if (added && damage.isEmpty() && now.size() > seen && !form.dragSource() && !form.runtime().paused() &&
        ring.isNull()) {
        // Only dots were added: they are drawn over the window as it stands,
        // as the last things drawn (see PartialCanvas::look).
        newDotsFrom_ = seen;
        QRegion dots;
        for (std::size_t i = seen; i < now.size(); ++i)
            dots += dots_[i];
        return dots & whole;
    }
    for (std::size_t i = from; i < now.size(); ++i)
        damage += dots_[i];
    // An antialiased line, shape or dot cut by the edge of the area could come
    // out a shade different along the cut: it is drawn again whole.
    for (bool grown = !damage.isEmpty(); grown;) {
        grown = false;
        for (const QRect& b : dots_)
            if (damage.intersects(b) && damage.intersected(b) != QRegion(b)) {
                damage += b;
                grown = true;
            }
        for (std::size_t i = 0; i < all.size(); ++i) {
            const ControlKind k = all[i]->kind();
            if (!controls_[i].shown || (k != ControlKind::Line && k != ControlKind::Shape)) continue;
            const QRect& b = controls_[i].bounds;
            if (damage.intersects(b) && damage.intersected(b) != QRegion(b)) {
                damage += b;
                grown = true;
            }
        }
    }
    return damage & whole;
}

} // namespace vx
