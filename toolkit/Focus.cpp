// The keyboard's focus over what a click acts on in a window, and its click:
// the same press and release, at a point the mouse would reach, so that every
// handler and every rule of the mouse holds for the keys.
#include "Form.h"

#include "Runtime.h"

#include <QCoreApplication>
#include <algorithm>

namespace vx {

bool Form::actsOnClick(const Control& c) {
    if (c.Click || c.MouseDown || c.DragDrop) return true;
    switch (c.kind()) {
    case ControlKind::CommandButton:
    case ControlKind::OptionButton:
    case ControlKind::VScrollBar:
        return true;
    case ControlKind::Image:
        return static_cast<const Image&>(c).dragMode() == Image::DragMode::Automatic;
    default:
        return false;
    }
}

std::optional<QPoint> Form::clickPoint(const FocusStop& stop) const {
    const Control* c = stop.control;
    if (!c) return std::nullopt;
    const int l = c->absLeft(), t = c->absTop(), w = c->Width(), h = c->Height();
    if (c->kind() == ControlKind::VScrollBar) {
        const int arrow = static_cast<const VScrollBar*>(c)->arrowSize();
        const QPoint at(l + w / 2, stop.part == 0 ? t + arrow / 2 : t + h - 1 - arrow / 2);
        if (hitTest(at.x(), at.y()) == c) return at;
        return std::nullopt;
    }
    // The centre first, then a grid over the rectangle, nearest the centre
    // first: a hot spot half covered by the wolf is still clicked where it shows.
    std::vector<QPoint> points;
    constexpr int kSteps = 8;
    for (int i = 0; i <= kSteps; ++i)
        for (int j = 0; j <= kSteps; ++j)
            points.emplace_back(l + (w - 1) * i / kSteps, t + (h - 1) * j / kSteps);
    const QPoint centre(l + w / 2, t + h / 2);
    std::stable_sort(points.begin(), points.end(), [centre](const QPoint& a, const QPoint& b) {
        return (a - centre).manhattanLength() < (b - centre).manhattanLength();
    });
    points.insert(points.begin(), centre);
    for (const QPoint& p : points)
        if (hitTest(p.x(), p.y()) == c) return p;
    return std::nullopt;
}

std::vector<Control*> Form::focusOrder() const {
    std::vector<Control*> found;
    for (Control* c : controls_) {
        if (!c->shownInWindow() || !c->enabledInWindow() || !c->takesMouse() || c->passesClicks()) continue;
        if (!actsOnClick(*c)) continue;
        // Only where a click would reach it: outside the window, or covered
        // whole by another control, the mouse cannot click it either.
        if (!clickPoint({c, 0})) continue;
        found.push_back(c);
    }
    // Reading order: rows from the top, each read from the left. A control
    // whose top lies within half the height of the row's first belongs to it,
    // so that a row of cells set a few twips apart reads as one.
    std::stable_sort(found.begin(), found.end(),
        [](const Control* a, const Control* b) { return a->absTop() < b->absTop(); });
    std::vector<Control*> ordered;
    for (std::size_t i = 0; i < found.size();) {
        std::size_t j = i + 1;
        const int rowTop = found[i]->absTop();
        const int reach = std::max(1, found[i]->Height() / 2);
        while (j < found.size() && found[j]->absTop() - rowTop < reach)
            ++j;
        std::stable_sort(found.begin() + std::ptrdiff_t(i), found.begin() + std::ptrdiff_t(j),
            [](const Control* a, const Control* b) { return a->absLeft() < b->absLeft(); });
        ordered.insert(ordered.end(), found.begin() + std::ptrdiff_t(i), found.begin() + std::ptrdiff_t(j));
        i = j;
    }
    return ordered;
}

std::vector<Form::FocusStop> Form::focusStops() const {
    std::vector<FocusStop> stops;
    for (Control* c : focusOrder()) {
        stops.push_back({c, 0});
        if (c->kind() == ControlKind::VScrollBar) stops.push_back({c, 1});
    }
    // A stop the mouse cannot reach (a scroll bar's arrow covered) is left out.
    std::erase_if(stops, [this](const FocusStop& s) { return !clickPoint(s); });
    return stops;
}

Form::FocusStop Form::focused() const {
    if (!focus_) return {};
    const Control* c = focus_.control;
    if (!c->shownInWindow() || !c->enabledInWindow() || !clickPoint(focus_)) return {};
    return focus_;
}

void Form::setFocus(FocusStop stop) {
    if (focus_ == stop) return;
    focus_ = stop;
    markDirty(); // the ring moves
    runtime_.stateChanged(this);
    const std::optional<QPoint> at = clickPoint(stop);
    if (!at) return;
    if (dragSource_) {
        // The outline of what is carried goes where it would be dropped.
        mouseMove(at->x(), at->y());
        return;
    }
    // The pointer's way onto a control: its hand turns as it would.
    if (stop.control->MouseMove)
        stop.control->MouseMove(at->x() - stop.control->absLeft(), at->y() - stop.control->absTop());
}

Form::FocusStop Form::moveFocus(int step) {
    const std::vector<FocusStop> stops = focusStops();
    if (stops.empty()) {
        focus_ = {};
        return {};
    }
    const auto here = std::find(stops.begin(), stops.end(), focus_);
    std::ptrdiff_t i;
    if (here == stops.end())
        i = step >= 0 ? 0 : std::ptrdiff_t(stops.size()) - 1; // from nothing: the first, or the last
    else
        i = ((here - stops.begin()) + step % std::ptrdiff_t(stops.size()) + std::ptrdiff_t(stops.size())) %
            std::ptrdiff_t(stops.size());
    setFocus(stops[std::size_t(i)]);
    return focus_;
}

bool Form::clickFocused() {
    const FocusStop stop = focused();
    if (!stop) return false;
    const QPoint at = *clickPoint(stop);
    if (dragSource_) {
        mouseMove(at.x(), at.y());
        mouseRelease(at.x(), at.y()); // the drop, as the mouse lets go there
        return true;
    }
    mousePress(at.x(), at.y());
    if (dragSource_) return true; // picked up: the drop comes with the next click
    // The press may have opened a box and closed the window: the release goes
    // where the mouse's would, to a window that may no longer show.
    if (Visible()) mouseRelease(at.x(), at.y());
    return true;
}

QString Form::spokenName(const FocusStop& stop) const {
    const Control* c = stop.control;
    if (!c) return {};
    QString name = runtime_.controlName(*c);
    if (name.isEmpty()) {
        switch (c->kind()) {
        case ControlKind::Label:
            name = static_cast<const Label*>(c)->Caption();
            break;
        case ControlKind::CommandButton:
            name = static_cast<const CommandButton*>(c)->Caption();
            break;
        case ControlKind::OptionButton:
            name = static_cast<const OptionButton*>(c)->Caption();
            break;
        case ControlKind::Frame:
            name = static_cast<const Frame*>(c)->Caption();
            break;
        default:
            break;
        }
    }
    name = name.simplified();
    if (c->kind() == ControlKind::VScrollBar)
        name = stop.part == 0 ? QCoreApplication::translate("Lecture", "%1, flèche du haut").arg(name)
                              : QCoreApplication::translate("Lecture", "%1, flèche du bas").arg(name);
    return name;
}

QStringList Form::whereabouts() {
    return QStringList{caption_} + spokenState();
}

} // namespace vx
